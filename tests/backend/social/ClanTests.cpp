/*
 * Drives the clan module through scripted server replies and checks both the bodies it sends and
 * the state it keeps. Most fixture tests start with Found, which creates clan 12 with player 42 as
 * its leader; a test then scripts a reply with Answer, makes a call, waits for it and reads the
 * module again. The current clan, its requests and its members live in the module between calls,
 * so the steps of a test build on each other. The last test needs no server and compares how each
 * clan action is encoded.
 */
#include "backend/social/clans/ClanMethods.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi::Clans {
namespace {

using namespace testing;

class ClanTest : public SocialTest {
public:
    static constexpr const char* Execute = "clan/execute";
    static constexpr const char* Refresh = "clan/refresh";
    static constexpr const char* ReadUsers = "user/readUsers";

    void SetUp() override {
        // Found reads GetClanTemplates() without asking for it, so this reply has to be scripted
        // before LogIn. Template 3 links the property "level" to the parameter "p1", which the
        // search test relies on. A single object stands where a list is expected and is read as a
        // list of one.
        Answer("clan/listClanTemplates", R"({"templates": {"templateId": 3, "searchParameters":
            {"gamePropertyName": "level", "searchParam": {"searchParameter": "p1"}}}})");
        LogIn({.Extra = {"Social/ClanMethods"}});
    }

    static ClanMethods& Clans() { return Module<ClanMethods>(); }

    /// The player's own clan as the server sends it, with the members of this JSON object laid over it.
    static std::string Result(std::string_view changes = "{}") {
        Json clan = Json::parse(R"({"clanId": 12, "name": "Moles", "leader": 42, "members": {"userId": 42}})");
        // Whole top-level members are replaced, not merged: a "members" array takes the place of
        // the single leader object, and "members": null stays in the reply as an explicit null.
        clan.update(Json::parse(changes));
        return R"({"cacheKey": "clan_12", "cacheTimestamp": "8", "clan": )" + clan.dump() + "}";
    }

    // The template is set before CreateClan because the request carries its id, 3. A failed
    // ASSERT_TRUE leaves only this helper, so the calling test would still go on. The
    // publicDictionary is itself JSON inside a string, hence the double quoting.
    void Found() {
        Clans().SetCurrentTemplate(Clans().GetClanTemplates().value().at(0));
        Answer("clan/createClan", Result(R"({"publicDictionary": "{\"level\":1}"})"));
        ASSERT_TRUE(Resolves(Clans().CreateClan("Moles", ActionsOf(ChatMessageSend("hi")))));
    }

    Json LastActions() const { return LastSent(Execute)["actionInvocations"]; }
};

// Follows one clan from its creation through a membership request and its approval to the leader
// leaving.
TEST_F(ClanTest, TheLeaderSeesARequestApprovesItAndLeaves) {
    Found();
    EXPECT_THAT(LastSent("clan/createClan"), IsJson(R"({"status": null, "cacheKey": null, "cacheTimestamp": null,
        "templateId": 3, "clanName": "Moles",
        "actionInvocations": [{"action": {"actionId": "ChatMessageSend"}, "argument": "hi"}]})"));
    // Player 42 is read now so that the later member read has only the newcomer left to ask for.
    Answer(ReadUsers, R"({"user": {"userId": 42}})");
    ASSERT_TRUE(Resolves(Clans().ReadClanMembers(true)));

    Answer(Refresh, Result(R"({"nonMemberActionList": "{\"z\":1, \"requestee\":7}"})"));
    // Scripted before RefreshClan, because the refresh itself leads to a read of the requesting
    // users; Settle then waits for that second request too.
    Answer(ReadUsers, R"({"user": {"userId": 7, "username": "Vole"}})");
    Clans().RefreshClan();
    Settle();
    ASSERT_THAT(Clans().GetMembershipRequestUsers(), ElementsAre(testing::Field(&User::username, "Vole")));

    // This reply has no nonMemberActionList, so the pending request must vanish, while player 7
    // now appears among the members.
    Answer(Execute, Result(R"({"members": [{"userId": 42}, {"userId": 7}], "clanDictionary": "{\"gold\":5}"})"));
    Clans().Execute(MembershipRequestApprove(Clans().GetRequests().at(0)));
    Settle();
    // The request goes back as the argument with its unknown key "z" and its key order intact;
    // only the space after the comma is gone.
    EXPECT_THAT(LastActions(), IsJson(R"([{"action": {"actionId": "MembershipRequestApprove"},
                                           "argument": "{\"z\":1,\"requestee\":7}"}])"));
    EXPECT_THAT(Clans().GetMembershipRequestUsers(), IsEmpty());
    EXPECT_TRUE(Clans().IsUserInMyClan(7));

    Answer(ReadUsers, R"({"user": {"userId": 7}})");
    ASSERT_TRUE(Resolves(Clans().ReadClanMembers(true)));
    // Only 7 is asked for, since 42 was read above. Having read 7 as a requester does not count as
    // having read that player as a member.
    EXPECT_THAT(LastSent(ReadUsers), IsJson(R"({"userIds": ["7"]})"));
    EXPECT_THAT(Clans().GetMembers(), Optional(SizeIs(2)));
    // With all members known there is nothing to send, so the promise is already settled and holds
    // null; Value() is read without waiting.
    EXPECT_EQ(Clans().ReadClanMembers(true).Value(), nullptr);

    ASSERT_TRUE(Resolves(Clans().Leave()));
    EXPECT_THAT(LastActions(), IsJson(R"([{"action": {"actionId": "MembershipLeave"}, "argument": ""}])"));
    EXPECT_EQ(Clans().GetClan(), nullptr);
    EXPECT_THAT(Clans().GetMembers(), Optional(IsEmpty()));
    // Leaving clears the clan and its members but not the dictionaries. "level" arrived only with
    // the creation reply, so replies without a publicDictionary keep it as well.
    EXPECT_EQ(Clans().GetPublicDictionary().GetValue("level").Text(), "1");
    EXPECT_EQ(Clans().GetClanDictionary().GetValue("gold").Text(), "5");
}

TEST_F(ClanTest, RequestersAreReadAgainOnlyWhenTheirListChanges) {
    Found();
    const auto refresh = [this] {
        Answer(Refresh, Result(R"({"nonMemberActionList": ["{\"requestee\":7}", "{\"requestee\":8}"]})"));
        Clans().RefreshClan();
        Settle();
    };
    Answer(ReadUsers, R"({"user": [{"userId": 7}, {"userId": 8}]})");
    refresh();
    refresh();
    // The second refresh brings the same requesters, 7 and 8, so it causes no further user read.
    EXPECT_THAT(Sent(ReadUsers), SizeIs(1));

    // Removal works on the local lists, taking 7 out of both requests and users. The next refresh
    // brings 7 back, which is a changed list and so causes the second read.
    Clans().RemoveMembershipRequest(7);
    EXPECT_THAT(Clans().GetRequests(), ElementsAre(Property(&NonClanMemberRequest::Requestee, 8)));
    EXPECT_THAT(Clans().GetMembershipRequestUsers(), ElementsAre(testing::Field(&User::userId, 8)));
    refresh();
    EXPECT_THAT(Sent(ReadUsers), SizeIs(2));
}

TEST_F(ClanTest, ARefreshSendsTheStoredKeysAndTakesCacheOkForTheWholeClan) {
    Found();
    // Switching to clan 0 and back shows that the cached answer belongs to the clan id: the
    // refresh below still sends key "clan_12" and timestamp "8".
    Clans().SetClanId({0});
    Clans().SetClanId({12});
    std::shared_ptr<ClanResult> raised;
    Clans().OnClanRefreshedEvent.Add(&Clans(), [&](const std::shared_ptr<ClanResult>& result) { raised = result; });
    // The reply carries no clan, so the name "Moles" checked below can come only from the stored
    // copy. The event has to hand over the same object as the promise, not an equal one.
    Answer(Refresh, R"({"status": "CACHE_OK", "cacheKey": "clan_12"})");

    const auto refresh = Clans().RefreshClan();
    EXPECT_TRUE(Clans().IsClanLeader());
    EXPECT_EQ(ValueOf(refresh)->clan->Name, "Moles");
    EXPECT_EQ(raised, refresh.Value());
    EXPECT_THAT(LastSent(Refresh),
                IsJson(R"({"status": null, "cacheKey": "clan_12", "cacheTimestamp": "8", "clanId": 12})"));

    // The refusal is used up by the first Delete, so the second succeeds and only then is the clan
    // gone.
    Refuse("clan/delete");
    EXPECT_FALSE(Resolves(Clans().Delete()));
    EXPECT_TRUE(Resolves(Clans().Delete()));
    EXPECT_THAT(LastSent("clan/delete"), IsJson(R"({"clanId": 12})"));
    EXPECT_EQ(Clans().GetClan(), nullptr);
}

TEST_F(ClanTest, BadAnswersRejectAndLeaveTheStoredClan) {
    Found();
    // The four answers are one with neither clan nor status, a CACHE_OK for a key that was not
    // stored, an action that is an array instead of an object, and a requestee given as text
    // instead of a number.
    for (const std::string& answer :
         {std::string(R"({"cacheKey": "clan_12"})"), std::string(R"({"status": "CACHE_OK", "cacheKey": "other"})"),
          Result(R"({"nonMemberActionList": "[]"})"), Result(R"({"nonMemberActionList": "{\"requestee\":\"7\"}"})")}) {
        Answer(Refresh, answer);
        EXPECT_NE(RejectionOf(Clans().RefreshClan()), std::nullopt) << answer;
        // Loading from the cache after the rejection shows that the bad answer did not replace the
        // cached copy either.
        Clans().LoadClanFromCache({12});
        EXPECT_TRUE(Clans().IsClanLeader()) << answer;
        EXPECT_THAT(Clans().GetRequests(), IsEmpty());
    }
}

TEST_F(ClanTest, OnlyAJoinThatSucceedsMakesTheClanCurrent) {
    const Clan moles(ClanId{12});
    // With no current clan and no template set, these calls throw at once instead of returning a
    // rejected promise.
    EXPECT_THROW(Clans().RefreshClan(), std::logic_error);
    EXPECT_THROW(Clans().CreateClan("Moles"), std::logic_error);
    EXPECT_THROW(Clans().ReadClanMembers(false), std::logic_error);

    Answer(Execute, Result());
    ASSERT_TRUE(Resolves(Clans().JoinRequest(moles, ActionsOf(ChatMessageSend("please")))));
    EXPECT_THAT(LastActions(), IsJson(R"([{"action": {"actionId": "MembershipRequest"}, "argument": ""},
                                          {"action": {"actionId": "ChatMessageSend"}, "argument": "please"}])"));
    ASSERT_TRUE(Resolves(Clans().CancelJoinRequest({12}, R"({"requestee": 42})")));
    EXPECT_EQ(LastActions()[0]["action"]["actionId"], "MembershipRequestCancel");
    // The join resolves, but its reply lists no members, so the clan does not become current. The
    // next reply lists player 42 and it does.
    Answer(Execute, Result(R"({"members": null})"));
    ASSERT_TRUE(Resolves(Clans().Join(moles)));
    EXPECT_FALSE(Clans().IsMyClan(moles));

    Answer(Execute, Result());
    ASSERT_TRUE(Resolves(Clans().Join(moles)));
    EXPECT_EQ(LastActions()[0]["action"]["actionId"], "MembershipMaxMembersLimit");
    ASSERT_TRUE(Clans().IsMyClan(moles));
    // Asking to join the clan one is already in resolves immediately, without waiting for a server
    // reply.
    EXPECT_TRUE(Clans().JoinRequest(*Clans().GetClan()).IsResolved());
}

TEST_F(ClanTest, ASearchTranslatesPropertyNamesByTheTemplate) {
    using enum ClanRequests::SearchOperator;
    Found();
    // Lists are again single objects at several levels, and the reaction's key is spelled
    // "emojieId" here although it fills EmojiId.
    Answer("clan/search", R"({"result": {"clanId": 9, "moderators": 4, "chat": {"lastUpdate": 2,
        "messages": {"message": "hi", "reactions": {"emojieId": "e1", "userId": 4}}}}})");
    // Without a name the search asks for open seats only, and "level" is sent as "p1". The search
    // by name further down sends false instead.
    const auto found = ValueOf(Clans().Search(20, {{"level", GREATER_THAN, ToAnyJson(5)}}));
    EXPECT_THAT(LastSent("clan/search"), IsJson(R"({"clanName": null, "onlyClansWithOpenSeats": true, "maxPlayers": 20,
        "searchExpressions": [{"parameter": "p1", "operator": "GREATER_THAN", "argument": 5}]})"));
    EXPECT_EQ(found->SearchResult.value().at(0).Chat->Messages->at(0).Reactions.value().at(0).EmojiId, "e1");

    ASSERT_TRUE(Resolves(Clans().Search("Mo", 5, {})));
    EXPECT_EQ(LastSent("clan/search")["onlyClansWithOpenSeats"], false);
    // "height" is not in the template and 3 is not a supported operator; both throw while the
    // search is being built.
    EXPECT_THROW(Clans().Search(5, {{"height", EQUALS}}), std::invalid_argument);
    EXPECT_THAT([] { Clans().Search(5, {{"level", ClanRequests::SearchOperator{3}}}); },
                ThrowsMessage<std::invalid_argument>("Operator 3 not supported"));
}

TEST(ClanActionTest, EachActionTravelsUnderItsNameWithCompactJson) {
    // "b" stands before "a" so that sorting the keys would show, and the null must survive as a
    // member.
    const JsonMap map = ParseJsonMap(R"({"b": [1], "a": null})");
    const char* mapText = R"({"b":[1],"a":null})";
    const char* reaction = R"({"messageTimeStamp":100,"senderUserId":7,"emojiId":"e1"})";
    // Each row holds an invocation, its action name and its argument. Adding and removing a
    // reaction share one argument, so only the name tells them apart.
    const std::vector<std::tuple<ClanApiInvocation, std::string, std::string>> cases{
        {ChatMessageClientControlled("\"x\"").Convert(), "ChatMessageClientControlled", "\"x\""},
        {ChatMessageReaction(100, 7, "e1").Convert(), "ChatMessageReaction", reaction},
        {ChatMessageReactionRemove(100, 7, "e1").Convert(), "ChatMessageReactionRemove", reaction},
        {ChatMessageRemove(100, 7).Convert(), "ChatMessageRemove", R"({"messageTimeStamp":100,"senderUserId":7})"},
        {ClanDictionaryUpdate(JsonMap()).Convert(), "ClanDictionaryUpdate", "{}"},
        {ClanDictionaryUpdateAdditive(map).Convert(), "ClanDictionaryUpdateAdditive", mapText},
        {PublicDictionaryUpdate(map).Convert(), "PublicDictionaryUpdate", mapText},
        {PublicDictionaryUpdateAdditive(map).Convert(), "PublicDictionaryUpdateAdditive", mapText},
        {LeadershipHandover(5).Convert(), "LeadershipHandover", R"({"id":5})"},
        {MembershipKickout(5).Convert(), "MembershipKickout", R"({"id":5})"},
        {ModeratorPromote(5).Convert(), "ModeratorPromote", R"({"id":5})"},
        {ModeratorDemote(5).Convert(), "ModeratorDemote", R"({"id":5})"},
        {MembershipRequestDeny(NonClanMemberRequest{map}).Convert(), "MembershipRequestDeny", mapText},
    };
    for (const auto& [invocation, name, argument] : cases) {
        EXPECT_EQ(invocation.Action.Id, name);
        EXPECT_EQ(invocation.Argument, argument) << name;
    }
}

} // namespace

} // namespace Bramblewick::FernholdApi::Clans
