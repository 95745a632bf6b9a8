/*
 * Checks how questions are fetched by category or tag and how the player's answers are reported.
 * Fetched revisions go into a blacklist of limited size that later requests send along, and
 * answers wait in the module until a report takes them. Both are kept between calls, so each
 * expected body depends on the calls before it.
 */
#include "backend/social/questions/QuestionMethods.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;
using Ints = std::vector<int>;

class QuestionTest : public SocialTest {
public:
    static constexpr const char* Fetch = "questions/difficulty";
    static constexpr const char* Report = "questions/statistics-report";

    void SetUp() override { LogIn({.Extra = {"Social/QuestionMethods"}}); }
    static QuestionMethods& Quiz() { return Module<QuestionMethods>(); }

    // Takes a zero-based report index and throws if there is no such report. The order of the ids
    // is kept, because one test depends on it.
    Ints ReportedRevisions(std::size_t report) const {
        const Json answers = Sent(Report).at(report)["questionData"];
        Ints revisions;
        for (const Json& answer : answers) {
            revisions.push_back(answer.at("revisionId"));
        }
        return revisions;
    }
};

TEST_F(QuestionTest, AFetchLeavesOutTheLatestRevisionsOfItsCategory) {
    Quiz().SetBlacklistSize(2);
    // Category 4 brings revisions 1, 2, 1, 3. With a size of 2, the repeated 1 is not moved to the
    // end and 3 pushes it out, which leaves [2, 3] for the next fetch.
    Answer(Fetch, R"({"categories": [{"categoryId": 9}, {"categoryId": 4, "questions": [
        {"revisionId": 1, "image": {"urlXdpi": "big", "created": {"totalSeconds": 6}}, "stats": {"PercentCorrect": 70}},
        {"revisionId": 2}, {"revisionId": 1}, {"revisionId": 3}]}]})");
    const auto answer = ValueOf(Quiz().GetQuestionsWithDifficulty("en", "birds", "text", 4, 2, 2));
    const QuestionWithDifficulty& question = answer->Categories.value().at(1).Questions.value().at(0);
    EXPECT_EQ(question.Image.value().UrlXhdpi, "big");
    EXPECT_EQ(question.Stats.value().PercentCorrect, 70);
    EXPECT_THAT(LastSent(Fetch), IsJson(R"({"questionSpecs": [{"locale": "en", "categoryId": 0, "tag": "birds",
        "questionType": "text", "questionCount": 4, "questionLevel": {"from": 2, "to": 2},
        "questionBlackList": []}]})"));

    // Two categories with a single count produce one spec, for category 4. Fetching by category
    // sends a null tag, while the fetch by tag above sent category 0.
    ASSERT_TRUE(Resolves(Quiz().GetQuestionsWithDifficulty("en", Ints{4, 5}, "text", Ints{3}, 1, 2)));
    EXPECT_THAT(LastSent(Fetch), IsJson(R"({"questionSpecs": [{"locale": "en", "categoryId": 4, "tag": null,
        "questionType": "text", "questionCount": 3, "questionLevel": {"from": 1, "to": 2},
        "questionBlackList": [2, 3]}]})"));

    Quiz().ClearBlacklist();
    ASSERT_TRUE(Resolves(Quiz().GetQuestionsWithDifficulty("en", 4, "text", 3, 1, 2)));
    EXPECT_THAT(LastSent(Fetch)["questionSpecs"][0]["questionBlackList"], IsJson("[]"));
}

TEST_F(QuestionTest, ABadFetchThrowsBeforeAnythingIsQueued) {
    const std::string range = "fromDifficulty should be lower than toDifficulty";
    const std::string count = "Questions to fetch must be higher than zero";
    // The range is fixed at 2 to 1, so the count alone decides the message: 0 fails on the count
    // before the range is looked at, and 1 fails on the range.
    const auto byTag = [](int questions) {
        Quiz().Requests->GetQuestionsWithVaryingDifficulty("en", std::vector<std::string>{"owls"}, "t", {questions},
                                                           {2}, {1}, {{}});
    };
    // The order of the checks differs. A single range is checked before the count, but with lists
    // of ranges the count comes first. Equal bounds such as 1 to 1 pass the range check.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { Quiz().GetQuestionsWithDifficulty("en", 4, "t", 0, 2, 1); }, range},
        {[] { Quiz().GetQuestionsWithDifficulty("en", "owls", "t", 0, 1, 1); }, count},
        {[] { Quiz().GetQuestionsWithDifficulty("en", Ints{4}, "t", Ints{0}, 2, 1); }, range},
        {[] { Quiz().GetQuestionsWithDifficulty("en", Ints{4}, "t", Ints{0}, Ints{2}, Ints{1}); }, count},
        {[] { Quiz().GetQuestionsWithDifficulty("en", Ints{4}, "t", Ints{1}, Ints{1}, Ints{}); },
         "every category or tag to fetch needs a difficulty range"},
        {[&] { byTag(0); }, "Questions to fetch with tag: owls must be higher than zero"},
        {[&] { byTag(1); }, "fromDifficulty with tag: owls should be lower than toDifficulty"},
    };
    for (const auto& [fetch, message] : cases) {
        EXPECT_THAT(fetch, ThrowsMessage<std::invalid_argument>(message));
    }
    // Gives a wrongly queued request the chance to be sent, so that the empty list below means
    // something.
    Settle();
    EXPECT_THAT(Sent(Fetch), IsEmpty());
}

TEST_F(QuestionTest, EveryAnswerIsReportedOnceAndAFailedReportIsRepeatedFirst) {
    Quiz().AnswerQuestion({.RevisionId = 1}, 2);
    Quiz().ReportUserAnswersToQuestions();
    // Answered after the report was started, so revision 2 must not appear in it. The first report
    // holds only revision 1, where answer 2 is marked as wrong2.
    Quiz().AnswerQuestion({.RevisionId = 2}, 0);
    Settle();
    EXPECT_THAT(LastSent(Report), IsJson(R"({"questionData": [
        {"revisionId": 1, "correct": false, "wrong1": false, "wrong2": true, "wrong3": false}]})"));

    Refuse(Report);
    const auto failing = Quiz().ReportUserAnswersToQuestions();
    // Given while the report with revision 2 is still to fail. The next report then carries the
    // failed 2 before the new 3, and the one after it is still sent but empty.
    Quiz().AnswerQuestion({.RevisionId = 3}, 0);
    ASSERT_FALSE(Resolves(failing));
    Quiz().ReportUserAnswersToQuestions();
    Quiz().ReportUserAnswersToQuestions();
    Settle();
    EXPECT_THAT(ReportedRevisions(2), ElementsAre(2, 3));
    EXPECT_THAT(ReportedRevisions(3), IsEmpty());
}

} // namespace

} // namespace Bramblewick::FernholdApi
