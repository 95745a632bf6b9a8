/*
 * Plays the help centre as a user would, with taps, typing and scrolling, against a local server
 * or hand-answered HTTP exchanges. The fixture starts and logs in first. The tests then open the
 * centre and wait for texts on the screen before they act on them. What was tracked, requested and
 * drawn is read from Interactions, the server and the player's texts. The settings test needs none
 * of this and loads the settings asset directly.
 */
#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "helpcenter/Registration.h"
#include "helpcenter/helpdesk/RequestManager.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "net/connector/queue/QueueExecutor.h"
#include "support/engine/ScriptedHttp.h"
#include "support/helpcenter/HelpCenterTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;

constexpr auto SettingsName = "JovCenter/JovCenterSettings";

class HelpDeskTest : public HelpCenterTest {
protected:
    HelpDeskTest() {
        Start();
        LogIn();
    }

    static bool Shows(const std::string& text) { return std::ranges::count(Player::Texts(), text) > 0; }

    // The assertion leaves this helper alone, not the test that called it. After a timeout the
    // caller goes on, so later failures may be mere consequences of the first.
    void Await(const std::string& text) {
        ASSERT_TRUE(WaitUntil([&] { return Shows(text); }, 20))
            << text << " is not among " << PrintToString(Player::Texts());
        RunFrames(2);
    }

    void Open(Language language = Language::EN_US) {
        JovCenter::HelpCenter()->Open(42, language, "");
        RunFrames(2);
    }

    void TapText(const std::string& text) {
        Await(text);
        for (const Ref<Label>& label : JovCenter::Instance()->Object().GetAllInDescendants<Label>()) {
            // A screen can show the same text as a title and as a button. Labels without a Button
            // above them are skipped, and the first exact match that has one is tapped.
            if (const auto button = label->Object().GetInParents<Button>(); button && label->Text() == text) {
                Person.Tap(button);
                return;
            }
        }
        FAIL() << text << " is on no button";
    }

    void Search(const std::string& text) {
        Person.Type("Search/Field", text);
        Person.PressKey(Key::Return);
    }

    void ScrollToEnd() {
        Person.TurnWheel(Player::PositionOf("HelpCenter//List"), -30);
        RunSeconds(1);
    }

    // Counts by suffix, so a URI that carries a query after .json is left out.
    std::ptrdiff_t PagesRead() const {
        return std::ranges::count_if(Server.Uris(), [](const std::string& uri) { return uri.ends_with(".json"); });
    }
};

TEST_F(HelpDeskTest, BrowsesToAnArticleAndBackAndAsksForNothingTwice) {
    Spawn(R"({"template": "Ui/Canvas", "children": [{"name": "Help", "template": "Ui/RoundButton", "components": [
        {"type": "JovCenterLink"}, {"type": "Button", "onClick": [{"method": "OpenHelpCenter"}]}]}]})");
    // Opens the centre through the onClick entry of the spawned button, so the user id checked
    // below comes from the link and not from a call in the test.
    Person.TapWhenReady("Help");
    Await("Playing the game");
    EXPECT_EQ(JovCenterSettings::UserId(), Facade().QueueExecutor()->UserId);
    EXPECT_FALSE(Player::Exists("Back/Face"));
    Player::Screenshot("help-main");

    TapText("Playing the game");
    TapText("Merging");
    TapText("How do I merge items?");
    Await("Was this helpful?");
    EXPECT_THAT(Player::Texts(), Contains(HasSubstr("<color=#000000>exactly the same</color>")));
    EXPECT_THAT(Interactions, ElementsAre("main=open", "view_help_center=open", "view_playing_the_game=open",
                                          "view_merging=open", "article_how_do_i_merge_items?=open"));
    Player::Screenshot("help-article");

    // One step back from the open article lands on the category, where Merging is a button again.
    // Reopening the section lists its article collapsed, so the question shows without the rating.
    Person.Tap("NavBar/Back");
    TapText("Merging");
    EXPECT_TRUE(Shows("How do I merge items?"));
    EXPECT_FALSE(Shows("Was this helpful?"));
    Person.Back();
    Person.Back();
    TapText("Playing the game");
    Person.Back();
    // The category and the section were visited twice, yet three .json requests were enough:
    // return visits use what the client already holds.
    EXPECT_EQ(PagesRead(), 3);

    EXPECT_TRUE(JovCenter::IsOpen());
    // At the root there is no earlier screen, so going back closes the centre.
    Person.Back();
    EXPECT_FALSE(JovCenter::IsOpen());
}

TEST_F(HelpDeskTest, SearchesAndRatesAResult) {
    Open();
    Search("e");
    Await("Search results");
    ScrollToEnd();
    Person.Back();
    Search("Inventory🙂 ^WORK");
    TapText("How does the inventory work?");
    // The typed "Inventory🙂 ^WORK" loses the emoji and the caret, is lowered and gets an
    // underscore for the space.
    EXPECT_THAT(Interactions, Contains("search=inventory_work"));
    Person.TapWhenReady("Sheet/Dislike");
    EXPECT_TRUE(Shows("Thanks for your feedback!"));
    EXPECT_FALSE(Player::Exists("Sheet/Like"));
    // The rating travels as a queued event, so it has to arrive before the table is read.
    Settle();
    EXPECT_EQ(Server.Query("SELECT tracks FROM custom_events WHERE name = 'HelpCenterRating'").at(0).Text(0),
              R"({"Article":"How does the inventory work?","Liked":"False"})");

    Person.Back();
    // Without the emoji and the caret this is the same search as the one before, although the
    // typed text differs.
    Search("Inventory WORK");
    EXPECT_FALSE(Shows("Search results")) << "the previous search is not repeated";

    // An unescaped & or # would cut the query short in the URL. This search is sent with the
    // button instead of the Return key.
    Person.Type("Search/Field", " & #dragons");
    Person.Tap("Search/Go");
    Await("No results found");
    EXPECT_FALSE(Shows("How does the inventory work?"));
}

using HelpDeskSettingsTest = EngineTest;

TEST_F(HelpDeskSettingsTest, AnAccountOutsideTheTableFailsTheSettingsWhenTheyLoad) {
    RegisterHelpCenterTypes();
    // The accounts lie on both sides of the table: -1 and 12 are refused, while 11 is accepted
    // below. Instance is asked again after each failure, so a failed load must not leave settings
    // behind that later calls would get.
    for (const int account : {-1, 12}) {
        Assets::Provide(SettingsName, fmt::format(R"({{"type": "JovCenterSettings", "_gameId": {0}}})", account));
        EXPECT_THAT(
            [] { JovCenterSettings::Instance(); },
            ThrowsMessage<DataError>(StrEq(fmt::format(
                "data/JovCenter/JovCenterSettings.json: _gameId: there is no help-desk account number {0}", account))));
    }
    Assets::Provide(SettingsName, R"({"type": "JovCenterSettings", "_gameId": 11})");
    EXPECT_EQ(JovCenterSettings::GetZendeskApiUrl(), "https://sandbox.helpdesk.example/api/v2/help_center/en-us/");
}

TEST_F(HelpDeskTest, TheFooterOpensACompleteMailAndTheLinksAndCopiesTheId) {
    JovCenterSettings::SetSupportEmailAddress("not an address");
    // The plus sign is there for the encoding. Form decoding reads a bare + as a space, so the URL
    // must not contain one, yet the decoded body must still say 1.2+3.
    Application::SetVersion("1.2+3");
    Open();
    Await("Contact us");
    ScrollToEnd();
    Player::Screenshot("help-footer");
    for (const char* button : {"Footer/Contact", "Social/News", "Social/Community", "Social/Website", "UserId/Face"}) {
        Person.Tap(button);
    }
    // Five buttons are tapped but four addresses open, because the user id button copies the id
    // instead.
    ASSERT_THAT(Machine->OpenedUrls,
                ElementsAre(Not(HasSubstr("+")), HasSubstr("news."), HasSubstr("community."), HasSubstr("www.")));
    EXPECT_EQ(Text::UrlDecode(Machine->OpenedUrls[0]),
              "mailto:support@jov.example?subject=Support request&body=G:bramblewick\n U:42\n V:1.2+3\n L:en-us\n"
              " D:Test Phone - Test OS 1 [English]\n\n" +
                  Localisation::GetString("support_email_body") + "\n\n");
    EXPECT_EQ(Machine->Copied, "42");
}

TEST_F(HelpDeskTest, AnotherLanguageRebuildsTheScreensOrFallsBackToEnglishEveryTime) {
    Open();
    TapText("Playing the game");
    Await("Merging");
    // Done closes the centre from inside a category, so the next Open starts again at the root,
    // now in Russian.
    Person.Tap("NavBar/Done");

    Open(Language::RU);
    TapText("Как играть");
    TapText("Генераторы");
    TapText("Что даёт каждый генератор?");
    Await("Статья помогла?");
    Player::Screenshot("help-russian");
    Person.Tap("NavBar/Done");

    // Finnish is opened twice, so the fallback to English must also work when the language has
    // been tried before. The first pair fixes the element type, which lets the second be written
    // as bare braces.
    for (const auto& [category, section] : {std::pair("The village", "Areas"), {"Energy and rewards", "Energy"}}) {
        Open(Language::FI);
        TapText(category);
        Await(section);
        EXPECT_THAT(Player::Texts(),
                    IsSupersetOf({"Help & Support", "Search for help", "Contact us", "Send an email"}));
        Person.Tap("NavBar/Done");
    }
}

TEST_F(HelpDeskTest, ALoneCategoryIsTheRootAndALoneArticleStartsExpanded) {
    // Replaces the desk's content before the centre asks for it. The category All has no sibling,
    // so its section Only appears on the first screen and no back button is shown.
    Files::Write(Server.ContentFolder() / "help-desk.json", R"({"en-us": [{"id": 1, "name": "All", "sections": [
        {"id": 2, "name": "Only", "articles": [{"id": 3, "title": "Why", "body": "Because"}]}]}]})");
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        Await("Only");
        EXPECT_FALSE(Player::Exists("Back/Face"));
        // The first round enters the section and finds the article's body open without a tap on
        // its title. The second round leaves from the root at once, so the article is tracked a
        // single time.
        if (opening == 0) {
            TapText("Only");
            Await("Because");
            Person.Back();
        }
        Person.Back();
        EXPECT_FALSE(JovCenter::IsOpen());
    }
    EXPECT_THAT(Interactions, Contains("article_why=open").Times(1));
}

TEST_F(HelpDeskTest, WithTheDeskDownTheErrorHidesAndAFailedCategorySparesTheOneBefore) {
    Server.Stop();
    Open();
    const std::string error = Localisation::GetString("loading_error");
    Await(error);
    Player::Screenshot("help-error");
    // The message must still be there after 4.5 seconds and be gone after 5.1, so it hides about
    // five seconds after it appeared.
    RunSeconds(4.5f);
    EXPECT_TRUE(Shows(error));
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows(error));

    Server.Start();
    Open();
    TapText("Playing the game");
    Await("Merging");
    Person.Back();
    // Playing the game was read while the server ran. The two categories tapped next fail to load,
    // which must neither close the list nor lose the sections already held, so Merging shows
    // without another wait.
    Server.Stop();
    TapText("The village");
    TapText("Account and privacy");
    TapText("Playing the game");
    EXPECT_TRUE(Shows("Merging"));
}

TEST_F(HelpDeskTest, LateAnswersNeitherFillNorCloseAnotherScreen) {
    Open();
    Await("The village");
    // Installed after the main page has arrived. From here on a request stays open until the test
    // completes it, which lets answers come late and out of order.
    const auto network = ScriptedHttp::Install();
    const auto visit = [&](const std::string& category) {
        TapText(category);
        // Takes the newest exchange, so this relies on the tap having sent a request. A category
        // answered from memory would return the exchange of an earlier visit.
        return network->Exchanges.back();
    };
    const auto stale = visit("Playing the game");
    EXPECT_TRUE(Shows("Loading: Playing the game"));
    Person.Back();
    const auto failing = visit("The village");
    // This answer belongs to the category just left, while The village is on the screen and still
    // loading.
    stale->Complete({.Status = 200, .Body = R"({"sections": [{"id": 9, "name": "Late"}]})"});
    RunFrames(2);
    EXPECT_FALSE(Shows("Late"));

    Person.Back();
    // The screen that asked is already closed, so its failure must not take the centre down with
    // it.
    failing->Complete({.Status = 500});
    RunFrames(2);
    EXPECT_TRUE(JovCenter::IsOpen());

    TapText("Playing the game");
    // Nothing answers a new request here, so the section comes from the late answer, which was
    // kept although its screen had gone.
    EXPECT_THAT(Player::Texts(), Contains("Late").Times(1));
}

TEST_F(HelpDeskTest, TheFooterWaitsForEnoughSearchesOrFewResults) {
    // With a minimum of three, the first search shows no footer. The second finds nothing, so the
    // footer appears for that result and goes again on the way back. The third reaches the
    // minimum, and the footer then stays on the main screen too.
    JovCenterSettings::SetMinSearchAttemptsToShowFooter(3);
    Open();
    Search("coins");
    Await("Search results");
    EXPECT_FALSE(Shows("Contact us"));
    Person.Back();

    Search("dragons");
    Await("Contact us");
    Person.Back();
    EXPECT_FALSE(Shows("Contact us"));

    Search("energy");
    Await("Contact us");
    Person.Back();
    EXPECT_TRUE(Shows("Contact us"));
}

TEST_F(HelpDeskTest, TheClientKeepsOnlyAnswersThatItCouldRead) {
    const auto network = ScriptedHttp::Install();
    const auto search = [&](const HttpResponse& response) {
        // The response is captured by value because the responder outlives this call, and with it
        // the temporary that the reference may be bound to.
        network->Responder = [response](const HttpRequest&) { return response; };
        const auto future = RequestManager::Instance().SearchArticles("a&b #c");
        RunFrames(2);
        return future;
    };
    // A bad status, a failed connection and a body that is not JSON must all end in an error with
    // the same beginning.
    for (const HttpResponse& failure :
         {HttpResponse{.Status = 404}, {.Error = "refused"}, {.Status = 200, .Body = "<html>"}}) {
        EXPECT_THAT(MessageOf(search(failure)->Error()), StartsWith("Error requesting data - "));
    }
    // In the query & becomes %26, the space %20 and # %23, so "a&b #c" arrives as one value.
    EXPECT_THAT(network->Exchanges.back()->Request().Url,
                EndsWith("/api/v2/help_center/articles/search.json?query=a%26b%20%23c&locale=en-us"));

    // Entities are decoded once, which leaves &amp; from &amp;amp;, and a null body becomes an
    // empty text.
    search({.Status = 200, .Body = R"({"results": [{"body": "&amp;amp;", "url": "x"}, {"body": null}]})"});
    // The desk now fails, but the same query was answered before, so the kept answer is returned.
    // The three earlier failures were not kept, or the good answer could not have come through.
    EXPECT_THAT(search({.Status = 500})->Value().results,
                ElementsAre(testing::Field(&ArticleModel::body, "&amp;"), testing::Field(&ArticleModel::body, "")));
    // The locale is part of the request, so the German search is not served with the English
    // answer. Null results read as an empty list.
    Localisation::SetLanguage(Language::DE);
    EXPECT_THAT(search({.Status = 200, .Body = R"({"results": null})"})->Value().results, IsEmpty());
}

} // namespace
} // namespace Bramblewick::JovCenterTool
