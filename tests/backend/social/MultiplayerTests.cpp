/*
 * Exercises multiplayer requests through the queue executor and the cache instead of a module. It
 * covers which queued requests survive a restart, how rooms answered with CACHE_OK are filled in
 * from earlier refreshes, and when two participants are equal. Refreshes share one cache within a
 * test, so the first one decides what the next can resolve.
 */
#include "backend/social/multiplayer/MultiplayerRequests.h"
#include "engine/data/Serialize.h"
#include "net/connector/queue/QueueExecutor.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

class MultiplayerTest : public SocialTest {
public:
    static constexpr const char* Join = "multiplayer/joinRoom";
    static constexpr const char* Refresh = "multiplayer/refresh";

    void SetUp() override { LogIn(); }

    // Passes the refresh answer through DoCache and returns the result, or null if the callback
    // did not run. The callback writes to a local by reference, so Settle must come before the
    // return.
    std::shared_ptr<MultiplayerRefreshResponse> RefreshWith(const std::string& json) {
        std::shared_ptr<MultiplayerRefreshResponse> result;
        Answer(Refresh, json);
        Facade().QueueExecutor()->QueueRequest(RequestMultiplayerRefresh(), [&](auto answer, const auto&) {
            result = Facade().TessaroCache()->DoCache(answer);
        });
        Settle();
        return result;
    }
};

TEST_F(MultiplayerTest, AJoinOutlivesARestartButARefreshDoesNot) {
    // The reply is held back until Release and then dropped, which leaves the join unanswered when
    // the restart comes.
    Server.Once(Join, ScriptedReply::Drop().Stalled());
    const RequestMultiplayerJoinRoom join{.roomId = "r1", .commands = std::vector{EngineCommand{"sit", "AA==", "{}"}}};
    Facade().QueueExecutor()->QueueRequest(join);
    Facade().QueueExecutor()->QueueRequest(RequestMultiplayerRefresh());
    // The join must have reached the server before the restart; otherwise it would be sent once,
    // not twice.
    ASSERT_TRUE(WaitUntil([&] { return !Sent(Join).empty(); }));

    Restart();
    Server.Release();
    LogIn();
    EXPECT_THAT(Sent(Join), SizeIs(2));
    EXPECT_THAT(LastSent(Join), IsJson(R"({"roomId": "r1",
        "commands": [{"command": "sit", "bytePayload": "AA==", "dictionaryPayload": "{}"}]})"));
    EXPECT_THAT(Sent(Refresh), IsEmpty());
}

TEST_F(MultiplayerTest, UnchangedRoomsComeFromTheCacheAndUnknownOnesAreDropped) {
    // Stores room "a" from the room list and "b" from an invite. The next answer names them the
    // other way round, so the cache must serve both places.
    RefreshWith(R"({"rooms": {"id": "a", "type": "duel"}, "receivedInvites": {"room": {"id": "b", "type": "race"}}})");
    const auto answer = RefreshWith(R"({
        "rooms": [{"id": "b", "status": "CACHE_OK"}, {"id": "lost", "status": "CACHE_OK"}, null],
        "receivedInvites": [{"room": {"id": "a", "status": "CACHE_OK"}}, {"inviter": {"userId": 7}}],
        "sentInvites": {"invitee": {"userId": 7, "username": "Vole"},
                        "room": {"id": "c", "type": "new", "participants": {}}}})");

    ASSERT_NE(answer, nullptr);
    const auto ofType = [](const char* type) { return Pointee(testing::Field(&MultiplayerRoom::type, type)); };
    // The order is rooms, sent invites, received invites. The unknown "lost", the null and the
    // invite without a room are left out.
    EXPECT_THAT(answer->GetAllRooms(), ElementsAre(ofType("race"), ofType("new"), ofType("duel")));
    EXPECT_THAT(answer->receivedInvites, Optional(SizeIs(1)));
    EXPECT_EQ(answer->sentInvites.value().at(0).ToString(),
              "[MultiplayerSentInvite] invitee:[MultiplayerRoomParticipant] userId:7 userName:Vole "
              "room:[MultiplayerRoom] id:c type:new roomStatus: participants:1, gameState:NULL ");
}

TEST(MultiplayerParticipantTest, EqualityIgnoresTheStampAndTakesMetadataByIdentity) {
    const char* json = R"({"userId": 7, "usernameForTag": "vole", "metadata": [], "timestamp": 1})";
    const auto participant = FromJson<MultiplayerRoomParticipant>(json);
    // The copy shares the metadata object, so it stays equal despite its new timestamp. Parsing
    // the same text again creates another metadata object and therefore an unequal participant.
    MultiplayerRoomParticipant later = participant;
    later.timestamp = 2;

    EXPECT_EQ(participant, later);
    EXPECT_EQ(participant.GetHashCode(), later.GetHashCode());
    EXPECT_NE(participant, FromJson<MultiplayerRoomParticipant>(json));
}

} // namespace

} // namespace Bramblewick::FernholdApi
