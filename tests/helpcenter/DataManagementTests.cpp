/*
 * Tests the two privacy requests a player can make, a copy of the stored data and its removal,
 * through the pages of the help center. One fixture uses a server with a database and a clock that
 * can be moved, so that a request can be followed from sending to expiry and checked by query. The
 * other uses scripted replies for errors and chosen states. Both share the steps that open a page
 * and press its buttons, and read the outcome mainly from the status text.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/data/RemoveDataModel.h"
#include "helpcenter/elements/TextElement.h"
#include "helpcenter/privacy/PrivacyManager.h"
#include "net/connector/queue/QueueExecutor.h"
#include "support/helpcenter/HelpCenterTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;

constexpr const char* StatusUri = "privacy/getPrivacyRequestStatus";

// The fixture is a parameter so that the same steps run against either server. Its members are
// then dependent names and must be reached through `this->`, or the compiler would not find them.
template <class Fixture>
class DataScreens : public Fixture {
protected:
    /// Opens the page behind the button "Request" or "Remove", and waits for the server's status.
    void Visit(const std::string& page) {
        JovCenter::DataManagement()->Open(1, Language::EN_US, "");
        this->RunSeconds(0.3f);
        Press("DataManagement/Dialog/" + page);
    }

    void Press(const std::string& button) {
        this->Person.Tap(button);
        this->Settle();
        this->RunSeconds(0.3f);
    }

    static std::string Status() { return Player::TextOf("Dialog/Status"); }
};

class DataManagementTest : public DataScreens<HelpCenterTest> {
protected:
    DataManagementTest() {
        Start();
        LogIn();
        MoveServerTo({});
    }

    // The time is counted from the present clock, not from the last call: two minutes followed by
    // eight days puts the server eight days ahead. An empty span brings it level with the client.
    void MoveServerTo(TimeSpan ahead) { Server.SetTime((Clock::UtcNow() + ahead).UnixMilliseconds()); }
    std::vector<std::filesystem::path> DeadlineFiles() const { return Files::List(DataFolder() / "JOV Center"); }
};

class ScriptedDataManagementTest : public DataScreens<ScriptedHelpCenterTest> {
protected:
    ScriptedDataManagementTest() {
        SetProperty("CoreIdfaOptInConfig", "{}");
        Start();
        LogIn();
    }
};

TEST_F(DataManagementTest, ADumpIsPendingThenShowsItsPasswordWhichNoLogHoldsThenExpires) {
    // With bodies logged, the server's reply reaches the log, which the later search for READY
    // confirms. Without this, finding no password there would prove nothing.
    Facade().QueueExecutor()->LogHTTPBodies = true;
    JovCenter::DataManagement()->Open(1, Language::EN_US, "");
    RunSeconds(0.3f);
    Player::Screenshot("privacy-main");
    EXPECT_THAT(Server.Bodies(StatusUri), IsEmpty()) << "hidden pages ask for nothing";

    Visit("Request");
    Person.Type("RequestData//Email", "hazel@");
    Press("RequestData//Send");
    EXPECT_EQ(Status(), "<color=#FF0000>That email address is not valid</color>");
    Person.Type("RequestData//Email", "village.example");
    EXPECT_EQ(Status(), "Press OK to send the request");
    Player::Screenshot("privacy-request");
    Press("RequestData//Send");
    EXPECT_EQ(Status(), "Your request is pending");
    EXPECT_FALSE(Player::Exists("RequestData//Send"));

    Press("RequestData//Close");
    MoveServerTo(TimeSpan::FromMinutes(2));
    Visit("Request");
    const std::string password =
        Server.Query("SELECT password FROM data_dumps WHERE email = 'hazel@village.example'").at(0).Text(0);
    EXPECT_EQ(Status(), "Your password: " + password);
    EXPECT_THAT(Logged(LogLevel::Info), AllOf(Contains(HasSubstr("READY")), Each(Not(HasSubstr(password)))));

    Press("RequestData//Close");
    // By now the dump has expired, so the page must offer a new request instead of the old
    // password.
    MoveServerTo(TimeSpan::FromDays(8));
    Visit("Request");
    EXPECT_TRUE(Player::CanTap("RequestData//Send"));
}

TEST_F(DataManagementTest, AConfirmedRemovalCountsDownAcrossARestartUntilItIsCancelled) {
    Visit("Remove");
    Press("RemoveData//Notify");
    Person.Type("RemoveData//Email", "otis@mill");
    // An address is needed here because notification was chosen, and "otis@mill" does not pass as
    // one. The confirmation must not open until the rest has been typed.
    Press("RemoveData//Remove");
    EXPECT_FALSE(Player::Exists("Confirmation"));
    Person.Type("RemoveData//Email", ".example");
    Player::Screenshot("privacy-remove");
    Press("RemoveData//Remove");
    EXPECT_THAT(Player::TextOf("Confirmation//Description"), EndsWith("when done: otis@mill.example"));
    Player::Screenshot("privacy-confirm");
    Press("Confirmation//Confirm");
    EXPECT_THAT(Status(), StartsWith("14 days remaining. "));
    EXPECT_THAT(Server.Query("SELECT 1 FROM data_removals WHERE email = 'otis@mill.example'"), SizeIs(1));
    ASSERT_THAT(DeadlineFiles(), SizeIs(1));
    EXPECT_THAT(*Files::Read(DeadlineFiles()[0]), Not(HasSubstr("2026")));

    // Of the 14 days half a day is left, which rounds up to 1 and also calls for the singular
    // "day".
    Restart(TimeSpan::FromDays(13.5));
    Start();
    LogIn();
    Visit("Remove");
    EXPECT_THAT(Status(), StartsWith("1 day remaining. "));
    Player::Screenshot("privacy-pending");
    Press("RemoveData//Cancel");
    EXPECT_TRUE(Player::CanTap("RemoveData//Remove"));
    EXPECT_THAT(DeadlineFiles(), IsEmpty());
    EXPECT_THAT(Server.Query("SELECT 1 FROM data_removals"), IsEmpty());
}

TEST_F(DataManagementTest, BackingOutSendsNothingAndTheServerErasesOnlyAfterTheGracePeriod) {
    JovCenter::TrackCustomEvent("Remembered");
    Visit("Remove");
    // Close and Cancel must send nothing, so three rounds leave exactly one request. Confirm has
    // to come last, because a pending removal takes the Remove button away.
    for (const std::string answer : {"Close", "Cancel", "Confirm"}) {
        Press("RemoveData//Remove");
        Press("Confirmation//" + answer);
    }
    EXPECT_THAT(Interactions, IsSupersetOf({"remove_data_close_button=open", "remove_data_cancel_button=open"}));
    const auto requests = Server.Bodies("privacy/requestDataRemoval");
    ASSERT_THAT(requests, SizeIs(1));
    // A missing field and an explicit null both pass: no address was entered, so none may be sent.
    EXPECT_TRUE(requests[0].value("email", Json()).is_null());

    // The two values lie on either side of the 14 days: after 13 the stored event is still there,
    // after 15 it is gone. The page is closed and opened again so that it asks the server anew.
    for (const int days : {13, 15}) {
        Press("RemoveData//Close");
        MoveServerTo(TimeSpan::FromDays(days));
        Visit("Remove");
        EXPECT_EQ(std::ranges::count(StoredEvents(), "Remembered"), days < 14 ? 1 : 0);
    }
}

TEST_F(DataManagementTest, TheDaysRemainingAreRoundedUpAndStayWithinTheGracePeriod) {
    RemoveDataModel model(JovCenter::Instance()->Object().GetInDescendants<PrivacyManager>());
    // Before any creation time is known, the model reports the full period.
    EXPECT_EQ(model.GetNumberOfDaysRemaining(), 14);

    constexpr std::int64_t Day = 86'400'000;
    const std::int64_t now = Clock::UtcNow().UnixMilliseconds();
    // A request made one second less than a day ago has 13 days and one second left, which rounds
    // up to 14; at exactly one day it is 13. The second of slack covers the time that passes
    // between reading `now` and asking the model. The extreme values check that the difference
    // neither overflows nor leaves the range 0 to 14.
    const std::pair<std::int64_t, int> cases[] = {{now - Day + 1000, 14}, {now - Day, 13}, {now - 14 * Day, 0},
                                                  {now - 270 * Day, 0},   {INT64_MAX, 14}, {INT64_MIN, 0}};
    for (const auto& [created, days] : cases) {
        model.UpdateDataRemovalProcessingTime(created);
        EXPECT_EQ(model.GetNumberOfDaysRemaining(), days) << created;
    }
}

TEST_F(ScriptedDataManagementTest, ARefusedDumpOffersTheButtonAgainAndAPasswordIsNeverMarkup) {
    // The status query fails as well, so the page has no known state to show and must fall back to
    // asking for an address.
    Server.Always(StatusUri, ScriptedReply::Error("internal error"));
    Server.Always("privacy/requestDataDump", ScriptedReply::Error("cannot_send_mail"));
    Visit("Remove");
    Press("RemoveData//Close");
    Visit("Request");
    EXPECT_EQ(Status(), "Enter your email address");
    Person.Type("RequestData//Email", "wren@meadow.example");
    Press("RequestData//Send");
    EXPECT_TRUE(Player::CanTap("RequestData//Send"));

    // The password contains a tag and a format placeholder, so it comes out changed if it is ever
    // used as a format string or parsed as markup.
    Server.Always("privacy/requestDataDump",
                  ScriptedReply::Record(R"({"dataRequestStatus": {"state": "READY", "password": "<b>{1}"}})"));
    Press("RequestData//Send");
    EXPECT_EQ(Status(), "Your password: <b>{1}");
    // If the label took <b> for a tag, its count would be three lower than the length of the text.
    EXPECT_EQ(Player::Find<Label>("Status/Label")->CharacterCount(), std::ssize(Status()));
}

TEST_F(ScriptedDataManagementTest, ARemovalThatIsNotPendingOnTheServerShowsTheButton) {
    Server.Always("privacy/requestDataRemoval", ScriptedReply::Error("internal error"));
    // The request itself is refused, so the reported state alone decides what the page shows. None
    // of these three means pending, and the button must be on offer again after confirming.
    for (const char* state : {"NONE", "EXPIRED", "PROCESSED"}) {
        Server.Always(StatusUri, ScriptedReply::Record(Json{{"dataRemovalStatus", {{"state", state}}}}.dump()));
        Visit("Remove");
        Press("RemoveData//Remove");
        Press("Confirmation//Confirm");
        EXPECT_TRUE(Player::CanTap("RemoveData//Remove")) << state;
        Press("RemoveData//Close");
    }
}

} // namespace
} // namespace Bramblewick::JovCenterTool
