/*
 * Declares the calls that fetch questions by category or by tag within a difficulty range, and the
 * one that reports the user's answers. The fetches all return the same promise type, so a caller
 * handles one category, several tags or varying ranges alike. Where a call covers several
 * categories or tags, its lists are parallel: position i of each describes one selection.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/questions/QuestionRecords.h"

namespace Bramblewick::FernholdApi {

/// A fetch throws `std::invalid_argument`, and queues nothing, for a count below 1, a reversed range or a missing one.
/// A fetch of several goes as far as the shortest of its categories or tags, counts and blacklists.
class QuestionRequests : public FernholdRequests {
public:
    using Fetch = AnswerPromise<QuestionsWithDifficultyResponse>;

    using FernholdRequests::FernholdRequests;

    Fetch GetQuestionsWithDifficulty(const std::string& locale, int categoryId, const std::string& questionType,
                                     int noQuestionsToFetch, int fromDifficulty, int toDifficulty,
                                     const QuestionBlacklist& blacklist);
    // One difficulty range serves every category. With 3 categories, 3 counts and 2 blacklists,
    // only the first 2 categories are fetched, so pass a blacklist for each category even when it
    // has nothing to exclude.
    Fetch GetQuestionsWithDifficulty(const std::string& locale, const std::vector<int>& categoryIds,
                                     const std::string& questionType, const std::vector<int>& noQuestionsToFetch,
                                     int fromDifficulty, int toDifficulty,
                                     const std::vector<QuestionBlacklist>& blacklists);
    Fetch GetQuestionsWithDifficulty(const std::string& locale, const std::string& tag, const std::string& questionType,
                                     int noQuestionsToFetch, int fromDifficulty, int toDifficulty,
                                     const QuestionBlacklist& blacklist);
    // The ranges do not shorten the fetch as the other lists do. 2 categories with 2 counts and 2
    // blacklists but a single lower bound count as a missing range.
    Fetch GetQuestionsWithVaryingDifficulty(const std::string& locale, const std::vector<int>& categoryIds,
                                            const std::string& questionType, const std::vector<int>& noQuestionsToFetch,
                                            const std::vector<int>& fromDifficulty,
                                            const std::vector<int>& toDifficulty,
                                            const std::vector<QuestionBlacklist>& blacklists);
    Fetch GetQuestionsWithVaryingDifficulty(const std::string& locale, const std::vector<std::string>& tags,
                                            const std::string& questionType, const std::vector<int>& noQuestionsToFetch,
                                            const std::vector<int>& fromDifficulty,
                                            const std::vector<int>& toDifficulty,
                                            const std::vector<QuestionBlacklist>& blacklists);

    AnswerPromise<Response> ReportUserAnswersToQuestions(std::vector<QuestionStatistic> answers);

private:
    Fetch SendSelections(std::vector<QuestionsWithDifficulty> selections);
};

} // namespace Bramblewick::FernholdApi
