/*
 * Runs the rating prompt against a local backend and a recording desktop, so that opened links can
 * be checked and nothing leaves the test. Four stars lead to the store and three to a feedback
 * mail, and an answer is kept for good. Putting the prompt off allows it again after three days.
 * The record behind this is a versioned document shared with the server, and the last test checks
 * which copy wins. Tests open the view, act on it and then wait for its task to end.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/controls/Button.h"
#include "game/rating/RateUsMethods.h"
#include "game/startup/Launch.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "support/backend/core/BackendTest.h"
#include "support/engine/Player.h"
#include "support/engine/RecordingDesktop.h"

namespace Bramblewick {
namespace {

using FernholdApi::UserState::ServerAction;
using testing::ElementsAre;
using testing::IsEmpty;

class RateUsTest : public LocalBackendTest {
protected:
    void SetUp() override {
        // The property and the scene must exist before the launch below reads them. With 0
        // minutes, the wait after the start does not hold up the tests.
        Server.SetProperty("RateUsConfig", R"({"MinMinutesAfterStart": 0})");
        WriteAsset("scenes/Rating.json", R"({"objects": [{"template": "Game/Backend"},
            {"template": "AsyncNavigation",
             "components": [{"type": "AsyncNavigation", "viewHandles": ["Rating/RateUsHandle"]}]}]})");
        OnRestarted();
    }

    // Also called from SetUp, so the first start and each later one run the same steps. Every
    // start installs a new desktop, and the list of opened links begins empty.
    void OnRestarted() override {
        Links = RecordingDesktop::Install();
        Launch(Server.Url(), "Rating");
        LogIn();
    }

    static MiscUserStatePersistedData& Document() { return *RateUsMethods::Get()->GetPersistedData(); }
    // Returns a copy, so a test has to call it again to see later changes.
    static MiscUserState::RateUsUserStateData Record() { return Document().GetOrCreateNew()->RateUsData; }

    bool IsOffered() {
        const CancellationSource screen;
        const Async<> wait = RateUsMethods::Get()->WaitUntilCanShowView(screen.Token(), 0.1f);
        RunSeconds(0.2f);
        // Read before the cancel, since cancelling ends the wait too and IsDone() would then be
        // true in either case. A cancelled wait still has to end as succeeded.
        const bool offered = wait.IsDone();
        screen.Cancel();
        EXPECT_EQ(wait.Status(), AsyncStatus::Succeeded);
        return offered;
    }

    void Open() {
        // The task is kept because ExpectClosed() waits for it to see that the view has gone.
        Showing = RateUsMethods::Get()->ShowView();
        RunSeconds(0.5f);
    }

    void Rate(int stars) {
        Hand.Tap(fmt::format("Star{0}", stars));
        RunSeconds(0.8f);
        Hand.Tap("Stars/Rate");
    }

    void ExpectClosed() {
        // A failed ASSERT leaves only this method. The test that called it goes on.
        ASSERT_TRUE(RunUntil([this] { return Showing.IsDone(); }, 2));
        EXPECT_EQ(Showing.Status(), AsyncStatus::Succeeded);
    }

    static int LitStars() {
        int lit = 0;
        for (int star = 1; star <= 5; ++star) {
            // A star counts as lit by its scale, so the check needs the animation to be past the
            // halfway mark. Callers let some time run first.
            lit += Player::Find(fmt::format("Star{0}/Lit", star))->LocalScale().x > 0.5f ? 1 : 0;
        }
        return lit;
    }

    Player Hand{*this};
    std::shared_ptr<RecordingDesktop> Links;
    Async<> Showing;
};

TEST_F(RateUsTest, FourStarsLeadToTheStoreAndThePromptNeverReturns) {
    ASSERT_TRUE(IsOffered());
    Open();
    EXPECT_FALSE(Player::Find<Button>("Stars/Rate")->Interactable());
    // Going from 5 to 2 shows that a lower choice puts stars out again.
    for (const int stars : {5, 2}) {
        Hand.Tap(fmt::format("Star{0}", stars));
        RunSeconds(1);
        EXPECT_EQ(LitStars(), stars);
    }
    Rate(4);
    ExpectClosed();
    EXPECT_THAT(Links->OpenedUrls, ElementsAre("https://store.example/android/bramblewick"));

    Restart();
    // Far beyond the three days of a dismissal, so it is the stored answer that keeps the prompt
    // away.
    Clock::Advance(TimeSpan::FromDays(30));
    EXPECT_FALSE(IsOffered());
    const auto writes = Server.Bodies("userstate/writeUserStateBatched");
    ASSERT_EQ(writes.size(), 1);
    // The record is text inside JSON, so its quotes may be escaped. The gap of one to four
    // characters allows for both forms.
    EXPECT_THAT(writes[0].dump(), testing::ContainsRegex("HasResonded.{1,4}true"));
}

TEST_F(RateUsTest, ThreeStarsLeadToAMailForTheSupport) {
    Device::SetFacts({.Model = "Box", .OperatingSystem = "Linux", .Language = "de"});
    Open();
    Rate(3);
    EXPECT_FALSE(Player::Find<Button>("Send")->Interactable());
    // The ampersand would end the body if it were not escaped. The single raw one counted below is
    // the separator between subject and body.
    Hand.Type("Input", "More pie & tea");
    Hand.Tap("Send");
    ExpectClosed();
    ASSERT_EQ(Links->OpenedUrls.size(), 1);
    EXPECT_THAT(Links->OpenedUrls[0],
                testing::StartsWith("mailto:" + JovCenterTool::JovCenterSettings::SupportEmailAddress() +
                                    "?subject=Feedback%20Bramblewick&body="));
    EXPECT_EQ(std::ranges::count(Links->OpenedUrls[0], '&'), 1);
    EXPECT_THAT(Text::UrlDecode(Links->OpenedUrls[0]),
                testing::ContainsRegex("=\n\nMore pie & tea\n\nU: [1-9][0-9]*\nV: \nD: Box - Linux \\[German\\]\n.+"));
    EXPECT_TRUE(Record().HasResonded);
}

TEST_F(RateUsTest, FeedbackThatIsTooShortOrAbandonedIsNotSent) {
    Open();
    Rate(1);
    // Three letters but four bytes in UTF-8, so a length counted in bytes would come out as 4.
    Hand.Type("Input", "Blø");
    Hand.Tap("Send");
    ExpectClosed();

    Open();
    // The view must not remember the star chosen at the last opening.
    EXPECT_EQ(LitStars(), 0);
    Rate(2);
    // This text would be long enough to send, so leaving with Back is what stops the mail.
    Hand.Type("Input", "long enough");
    Hand.Back();
    Hand.Back();
    ExpectClosed();
    EXPECT_THAT(Links->OpenedUrls, IsEmpty());
    EXPECT_EQ(Record().TimesShown, 2);
}

TEST_F(RateUsTest, LaterAndTheBackKeyPutThePromptOffForThreeDays) {
    const std::vector<std::function<void()>> dismissals{[this] { Hand.Tap("Later"); }, [this] { Hand.Back(); }};
    for (const auto& dismiss : dismissals) {
        Open();
        dismiss();
        ExpectClosed();
        // 2.99 days and then 0.02 more make 3.01, which puts the limit between the two checks.
        Clock::Advance(TimeSpan::FromDays(2.99));
        EXPECT_FALSE(IsOffered());
        Clock::Advance(TimeSpan::FromDays(0.02));
        EXPECT_TRUE(IsOffered());
    }
    EXPECT_EQ(Record().TimesShown, 2);
    EXPECT_FALSE(Record().HasResonded);
}

TEST_F(RateUsTest, ByDefaultThePromptWaitsFiveMinutesIntoTheRun) {
    // An empty config brings in the default wait, and the restart makes the new run start with it.
    Server.SetProperty("RateUsConfig", "{}");
    Restart();
    EXPECT_FALSE(IsOffered());
    Clock::Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(IsOffered());
}

TEST_F(RateUsTest, TheCopyWithTheHigherVersionWins) {
    const char* serverCopy = R"({"version": 7, "RateUsData": {"TimesShown": 4}})";
    // The server copy with version 7 is newer and is taken over. The document then reports version
    // 8, so the same copy is now older and the local state must be written. A copy with version 8
    // is equal and changes nothing, and TimesShown stays 4.
    EXPECT_EQ(Document().UpdateFromServerData(serverCopy), ServerAction::None);
    EXPECT_EQ(Document().GetDataString(),
              R"({"version":8,"RateUsData":{"HasResonded":false,"LastShownDateInTicks":0,"TimesShown":4}})");
    EXPECT_EQ(Document().UpdateFromServerData(serverCopy), ServerAction::WriteLocalState);
    EXPECT_EQ(Document().UpdateFromServerData(R"({"version": 8})"), ServerAction::None);
    EXPECT_EQ(Record().TimesShown, 4);
}

} // namespace
} // namespace Bramblewick
