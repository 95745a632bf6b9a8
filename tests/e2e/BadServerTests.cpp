/*
 * Plays the game against a server that fails in one of six ways, and checks that the player still
 * gets in, that play goes on and which events arrive. A test puts the fault in place with
 * BreakServer, lets the client meet it with Endure and lifts it with MendServer. What follows
 * depends on whether the fault gave the client an answer: without one the test waits for the
 * client's own next attempt, and after one it may have to launch the game again.
 */
#include "backend/core/events/EventMethods.h"
#include "backend/core/facade/Fernhold.h"
#include "engine/scene/Scenes.h"
#include "localserver/host/WireExchange.h"
#include "net/connector/queue/QueueExecutor.h"
#include "support/game/LaunchTest.h"

namespace Bramblewick {
namespace {

using FernholdApi::Fernhold;
using LocalServer::HttpCall;
using LocalServer::HttpReply;
using testing::SizeIs;

constexpr const char* Counter = "LoadingScreen/Bar/Number";

// The order counts: GivesAnswers compares with Garbage, so the faults that leave a request
// unanswered must stay in front of it.
enum class Fault { Down, Slow, Garbage, Errors, Unavailable, Wiped };

EnumTable DescribeEnum(Fault) {
    return {"Down", "Slow", "Garbage", "Errors", "Unavailable", "Wiped"};
}

// BreakServer starts an impostor only for Garbage, Errors and Unavailable, so the default branch
// serves Unavailable alone.
HttpReply BadReply(Fault fault, const TessaroConnector::ConnectorSettings& settings, const HttpCall& call) {
    switch (fault) {
    case Fault::Garbage:
        return {.Body = "<html>\xff Log in to this network</html>"};
    case Fault::Errors:
        return LocalServer::WireExchange::Begin(call, settings).value().Refuse({"maintenance", "Back soon."});
    default:
        return {.Status = 503};
    }
}

class BadServerTest : public LaunchTest, public testing::WithParamInterface<Fault> {
protected:
    /// An answer of any kind settles its request for good. Only a request that got none is sent again.
    static bool GivesAnswers() { return GetParam() >= Fault::Garbage; }

    /// How the log names the fault when a login or a registration meets it.
    void ExpectRefusal() {
        const std::map<Fault, std::string> texts{{Fault::Garbage, "deserializ"},
                                                 {Fault::Errors, "maintenance"},
                                                 {Fault::Unavailable, "503"},
                                                 {Fault::Wiped, "unknown username"}};
        // Down and Slow have no text in the map, and at() would throw for them.
        if (GivesAnswers()) {
            ExpectError(texts.at(GetParam()));
        }
    }

    void BreakServer() {
        if (GetParam() == Fault::Slow) {
            Server.HoldAnswers(true);
        } else if (GetParam() == Fault::Wiped) {
            Server.Wipe();
        } else {
            // The real server has to let go of the port before the impostor can take it. For Down
            // nothing takes its place.
            Server.Stop();
            if (GetParam() != Fault::Down) {
                _impostor.emplace(Server.Port(), std::bind_front(BadReply, GetParam(),
                                                                 TessaroConnector::ConnectorSettings::Current()));
            }
        }
    }

    void MendServer() {
        // The impostor gives the port back before the real server starts on it. Without an
        // impostor this does nothing.
        _impostor.reset();
        if (GetParam() == Fault::Slow) {
            Server.HoldAnswers(false);
        } else if (GetParam() != Fault::Wiped) {
            Server.Start();
        }
    }

    /// Runs frames until the client has met the fault.
    void Endure() {
        if (GivesAnswers()) {
            Settle();
        } else if (GetParam() == Fault::Slow) {
            ASSERT_TRUE(WaitUntil([this] { return Server.IsHoldingAnAnswer(); }));
        } else {
            const auto failures = [this] {
                return std::ranges::count_if(Logged(LogLevel::Info),
                                             testing::Matches(testing::HasSubstr("Failed to connect")));
            };
            // The count is taken before the first frame runs, so failures already in the log don't
            // count: with two there, it waits for a third.
            ASSERT_TRUE(WaitUntil([&, before = failures()] { return failures() > before; }));
        }
        Skip(2);
    }

    /// Lets the pause before the next attempt pass.
    void AwaitRetry() {
        ASSERT_TRUE(WaitUntil([this] {
            RunFrame(0.25f);
            return Fernhold::Instance()->QueueExecutor()->IsIdle();
        }));
    }

    static void LogEvent(const std::string& name) {
        Fernhold::Instance()->Get<FernholdApi::EventMethods>()->LogCustomEvent(name, TessaroConnector::TrackVars());
    }

    void EnterAsNewPlayer() {
        Start();
        AcceptTerms();
        WaitForGame();
        Settle();
    }

private:
    std::optional<LocalServer::HttpHost> _impostor;
};

TEST_P(BadServerTest, BeforeLoginTheGateWaitsAndNoEventIsLost) {
    EnterAsNewPlayer();
    LogEvent("LastRun");
    BreakServer();
    // This stands before the restart because the launch is what meets the fault.
    ExpectRefusal();
    Restart();
    LogEvent("Waiting");
    Endure();
    // Wiping took the account away, so the client asks for the terms again, and there is nothing
    // to mend.
    if (GetParam() == Fault::Wiped) {
        AcceptTerms();
    } else {
        EXPECT_EQ(Player::TextOf(Counter), "55");
        EXPECT_FALSE(Scenes::IsLoaded("GameScene"));
        MendServer();
        // A login that was answered is tried again only by the next launch.
        GivesAnswers() ? Restart() : AwaitRetry();
    }
    WaitForGame();
    // Exactly one rules out both a lost event and one sent twice.
    EXPECT_THAT(EventsNamed("LastRun"), SizeIs(1));
    EXPECT_THAT(EventsNamed("Waiting"), SizeIs(1));
}

TEST_P(BadServerTest, ANewPlayerGetsInOnceTheServerIsBack) {
    BreakServer();
    Start();
    AcceptTerms();
    Endure();
    MendServer();
    // A wiped server had no users to lose yet and registers the player as usual, so here it counts
    // as no fault.
    if (GivesAnswers() && GetParam() != Fault::Wiped) {
        ExpectRefusal();
        Restart();
        AcceptTerms();
    }
    AwaitRetry();
    WaitForGame();
    // A registration that is tried again must not leave a second user.
    EXPECT_THAT(Server.Query("SELECT id FROM users"), SizeIs(1));
}

TEST_P(BadServerTest, DuringPlayTheGameGoesOnAndStoredEventsArriveLater) {
    EnterAsNewPlayer();
    BreakServer();
    if (GetParam() == Fault::Garbage || GetParam() == Fault::Wiped) {
        ExpectRefusal();
    }
    LogEvent("Sent");
    FlushEvents();
    Endure();
    LogEvent("Stored");
    const int coins = Coins();
    DeliverNext();
    EXPECT_GT(Coins(), coins);

    MendServer();
    if (GetParam() == Fault::Wiped) {
        // Only a launch logs in.
        Restart();
        AcceptTerms();
        WaitForGame();
    }
    AwaitRetry();
    EXPECT_THAT(EventsNamed("Stored"), SizeIs(1));
    // An answer settles the batch that held this event, even a refusal, so it is gone for the last
    // four faults. Down and Slow gave none, so it is sent again and arrives once.
    EXPECT_THAT(EventsNamed("Sent"), SizeIs(GivesAnswers() ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Faults, BadServerTest,
                         testing::Values(Fault::Down, Fault::Slow, Fault::Garbage, Fault::Errors, Fault::Unavailable,
                                         Fault::Wiped),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace Bramblewick
