#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/social/questions/QuestionRequests.h"

namespace Bramblewick::FernholdApi {

/// Fetches quiz questions, asks the server to leave out those received lately, and reports the player's answers. All of
/// this is kept in memory only. `QuestionRequests` says when a fetch throws.
class QuestionMethods : public FernholdMethods<QuestionRequests> {
public:
    using Fetch = QuestionRequests::Fetch;

    struct CategorySetting {
        int categoryId = 0;
        int noOfQuestions = 0;
    };

    Fetch GetQuestionsWithDifficulty(const std::string& locale, int categoryId, const std::string& questionType,
                                     int noQuestionsToFetch, int fromDifficulty, int toDifficulty);
    Fetch GetQuestionsWithDifficulty(const std::string& locale, const std::vector<int>& categoryIds,
                                     const std::string& questionType, const std::vector<int>& noQuestionsToFetch,
                                     int fromDifficulty, int toDifficulty);
    Fetch GetQuestionsWithDifficulty(const std::string& locale, const std::vector<int>& categoryIds,
                                     const std::string& questionType, const std::vector<int>& noQuestionsToFetch,
                                     const std::vector<int>& fromDifficulty, const std::vector<int>& toDifficulty);
    /// Leaves nothing out, but what it receives joins the blacklists.
    Fetch GetQuestionsWithDifficulty(const std::string& locale, const std::string& tag, const std::string& questionType,
                                     int noQuestionsToFetch, int fromDifficulty, int toDifficulty);

    /// Index 0 is the right answer, and 1 to 3 are the wrong ones.
    void AnswerQuestion(const QuestionWithDifficulty& question, int answerIndex);
    /// Takes the answers that are pending now. If the report fails, they return to the front of the list.
    AnswerPromise<Response> ReportUserAnswersToQuestions();
    /// Leaves the pending answers alone.
    AnswerPromise<Response> ReportUserAnswersToQuestions(std::vector<QuestionStatistic> answers);

    /// For each category. A longer list is not cut at once.
    void SetBlacklistSize(int maxBlacklistSize) { _maxBlacklistSize = maxBlacklistSize; }
    void ClearBlacklist() { _questionBlacklistDictionary.clear(); }

private:
    QuestionBlacklist& GetBlacklistForCategoryId(int categoryId) { return _questionBlacklistDictionary[categoryId]; }
    std::vector<QuestionBlacklist> GetBlacklists(const std::vector<int>& categoryIds);
    Fetch BlacklistWhenAnswered(const Fetch& fetch);
    void HandleQuestions(const std::vector<QuestionResponse>& categories);

    std::map<int, QuestionBlacklist> _questionBlacklistDictionary;
    int _maxBlacklistSize = 30;
    std::vector<QuestionStatistic> _questionAnswers;
};

} // namespace Bramblewick::FernholdApi
