/*
 * Remembers, per category, the revision ids of questions already received, and keeps the player's
 * answers until they are reported. A fetch by category sends the matching blacklists along, and
 * every fetch passes its answer through `BlacklistWhenAnswered`, so that the next request leaves
 * those questions out. Answers gather through `AnswerQuestion` and are sent together by the report
 * without arguments. The checks on counts and ranges happen in `QuestionRequests`, before anything
 * here changes apart from an empty blacklist for a new category.
 */
#include "backend/social/questions/QuestionMethods.h"

namespace Bramblewick::FernholdApi {

QuestionMethods::Fetch QuestionMethods::GetQuestionsWithDifficulty(const std::string& locale, int categoryId,
                                                                   const std::string& questionType,
                                                                   int noQuestionsToFetch, int fromDifficulty,
                                                                   int toDifficulty) {
    // The blacklist is read now, but grows only when the answer arrives. A second fetch started
    // before that sends the same list and may bring the same questions.
    return BlacklistWhenAnswered(Requests->GetQuestionsWithDifficulty(locale, categoryId, questionType,
                                                                      noQuestionsToFetch, fromDifficulty, toDifficulty,
                                                                      GetBlacklistForCategoryId(categoryId)));
}

QuestionMethods::Fetch QuestionMethods::GetQuestionsWithDifficulty(const std::string& locale,
                                                                   const std::vector<int>& categoryIds,
                                                                   const std::string& questionType,
                                                                   const std::vector<int>& noQuestionsToFetch,
                                                                   int fromDifficulty, int toDifficulty) {
    // Ids, counts and blacklists are matched by index further on, so `GetBlacklists` has to keep
    // the order of `categoryIds`.
    return BlacklistWhenAnswered(Requests->GetQuestionsWithDifficulty(locale, categoryIds, questionType,
                                                                      noQuestionsToFetch, fromDifficulty, toDifficulty,
                                                                      GetBlacklists(categoryIds)));
}

QuestionMethods::Fetch QuestionMethods::GetQuestionsWithDifficulty(const std::string& locale,
                                                                   const std::vector<int>& categoryIds,
                                                                   const std::string& questionType,
                                                                   const std::vector<int>& noQuestionsToFetch,
                                                                   const std::vector<int>& fromDifficulty,
                                                                   const std::vector<int>& toDifficulty) {
    return BlacklistWhenAnswered(Requests->GetQuestionsWithVaryingDifficulty(locale, categoryIds, questionType,
                                                                             noQuestionsToFetch, fromDifficulty,
                                                                             toDifficulty, GetBlacklists(categoryIds)));
}

QuestionMethods::Fetch QuestionMethods::GetQuestionsWithDifficulty(const std::string& locale, const std::string& tag,
                                                                   const std::string& questionType,
                                                                   int noQuestionsToFetch, int fromDifficulty,
                                                                   int toDifficulty) {
    // Blacklists are keyed by category id, which a tag does not give, so an empty one is sent. The
    // answer names the category of its questions, and that is enough to record them.
    return BlacklistWhenAnswered(Requests->GetQuestionsWithDifficulty(locale, tag, questionType, noQuestionsToFetch,
                                                                      fromDifficulty, toDifficulty, {}));
}

void QuestionMethods::AnswerQuestion(const QuestionWithDifficulty& question, int answerIndex) {
    // Index 2 sets `Wrong2` alone. An index outside 0 to 3 still adds an entry, with all four
    // flags false.
    _questionAnswers.push_back({.RevisionId = question.RevisionId,
                                .Correct = answerIndex == 0,
                                .Wrong1 = answerIndex == 1,
                                .Wrong2 = answerIndex == 2,
                                .Wrong3 = answerIndex == 3});
}

AnswerPromise<Response> QuestionMethods::ReportUserAnswersToQuestions() {
    // The list is emptied before sending, so that an answer given meanwhile starts a new list and
    // no second report sends these again. With A and B pending and C given during the report, a
    // failure leaves A, B, C.
    const std::vector<QuestionStatistic> answers = std::exchange(_questionAnswers, {});
    return ReportUserAnswersToQuestions(answers).Catch(
        this, [this, answers] { _questionAnswers.insert(_questionAnswers.begin(), answers.begin(), answers.end()); });
}

// A failure restores nothing here, so a caller who wants to retry must keep a copy.
AnswerPromise<Response> QuestionMethods::ReportUserAnswersToQuestions(std::vector<QuestionStatistic> answers) {
    return Requests->ReportUserAnswersToQuestions(std::move(answers));
}

// Copies the lists, one for each id in the same order. An id given twice yields its list twice.
std::vector<QuestionBlacklist> QuestionMethods::GetBlacklists(const std::vector<int>& categoryIds) {
    std::vector<QuestionBlacklist> blacklists;
    for (const int categoryId : categoryIds) {
        blacklists.push_back(GetBlacklistForCategoryId(categoryId));
    }
    return blacklists;
}

QuestionMethods::Fetch QuestionMethods::BlacklistWhenAnswered(const Fetch& fetch) {
    // The answer is handed on as it came, so the caller sees it once the blacklists are up to
    // date.
    return fetch.Then(this, [this](const std::shared_ptr<QuestionsWithDifficultyResponse>& answer) {
        HandleQuestions(OrEmpty(answer->Categories));
        return answer;
    });
}

void QuestionMethods::HandleQuestions(const std::vector<QuestionResponse>& categories) {
    for (const QuestionResponse& category : categories) {
        // Must stay a reference, since a copy would lose the additions. A category seen for the
        // first time, as after a fetch by tag, gets an empty list here.
        QuestionBlacklist& blacklist = GetBlacklistForCategoryId(category.CategoryId);
        for (const QuestionWithDifficulty& question : OrEmpty(category.Questions)) {
            // A known id keeps its place and so its age.
            if (std::ranges::count(blacklist, question.RevisionId) == 0) {
                blacklist.push_back(question.RevisionId);
            }
            // New ids go to the back, so the front holds the oldest. At a limit of 30, the 31st id
            // pushes out the first; a limit of 0 keeps a new list empty.
            if (std::ssize(blacklist) > _maxBlacklistSize) {
                blacklist.erase(blacklist.begin());
            }
        }
    }
}

} // namespace Bramblewick::FernholdApi
