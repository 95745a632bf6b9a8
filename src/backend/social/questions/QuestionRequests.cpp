/*
 * Checks what is to be fetched, turns it into a list of selections and sends them in one request.
 * Bad counts or ranges throw `std::invalid_argument` at the call itself, before anything is sent,
 * and do not arrive through the promise. Fetches for one category or tag build their selection
 * directly, the others go through `VaryingSelections`, and all end in `SendSelections`. The
 * blacklists come from the caller.
 */
#include "backend/social/questions/QuestionRequests.h"

#include "engine/core/Log.h"

namespace Bramblewick::FernholdApi {
namespace {

using Records = TessaroConnector::QuestionRequests;

// A count of 1 passes, while 0 and below throw. The subject is put into the middle of the message
// and has to bring its own leading space.
void CheckCount(int count, std::string_view subject = "") {
    if (count < 1) {
        throw std::invalid_argument(fmt::format("Questions to fetch{0} must be higher than zero", subject));
    }
}

// Equal bounds pass: 3 to 3 is accepted, 4 to 3 throws.
void CheckRange(int from, int to, std::string_view subject = "") {
    if (from > to) {
        throw std::invalid_argument(fmt::format("fromDifficulty{0} should be lower than toDifficulty", subject));
    }
}

/// How a failed check names the element: by its tag, but never by its category.
std::string SubjectOf(const std::string& tag) {
    return " with tag: " + tag;
}

// Needed so that `VaryingSelections` compiles for category ids too; overloading on the element
// type chooses between the two.
std::string SubjectOf(int) {
    return "";
}

// Builds one selection per index from parallel lists. A single bad element throws, and the whole
// fetch is given up.
template <class CategoryOrTag>
std::vector<QuestionsWithDifficulty>
VaryingSelections(const std::string& locale, const std::vector<CategoryOrTag>& sources, const std::string& questionType,
                  const std::vector<int>& counts, const std::vector<int>& from, const std::vector<int>& to,
                  const std::vector<QuestionBlacklist>& blacklists) {
    // The shortest of these three lists sets the length, and what the others have beyond it is
    // ignored: 3 categories, 2 counts and 3 blacklists give 2 selections. With an empty list among
    // them the result is empty and nothing throws.
    const std::size_t length = std::min({sources.size(), blacklists.size(), counts.size()});
    // The bounds do not shorten the selection. Too few of them throw, as the loop would otherwise
    // read past their end; surplus ones are ignored.
    if (from.size() < length || to.size() < length) {
        throw std::invalid_argument("every category or tag to fetch needs a difficulty range");
    }
    std::vector<QuestionsWithDifficulty> selections;
    for (std::size_t index = 0; index < length; ++index) {
        CheckCount(counts[index], SubjectOf(sources[index]));
        CheckRange(from[index], to[index], SubjectOf(sources[index]));
        // The type of `sources[index]` picks the constructor, by category for an int and by tag
        // for a string.
        selections.emplace_back(locale, sources[index], questionType, counts[index], from[index], to[index],
                                blacklists[index]);
    }
    return selections;
}

} // namespace

QuestionRequests::Fetch QuestionRequests::GetQuestionsWithDifficulty(const std::string& locale, int categoryId,
                                                                     const std::string& questionType,
                                                                     int noQuestionsToFetch, int fromDifficulty,
                                                                     int toDifficulty,
                                                                     const QuestionBlacklist& blacklist) {
    // The range is tested before the count, so if both are wrong the error speaks of the range.
    // `VaryingSelections` tests them the other way round.
    CheckRange(fromDifficulty, toDifficulty);
    CheckCount(noQuestionsToFetch);
    const std::vector<QuestionsWithDifficulty> selections{
        {locale, categoryId, questionType, noQuestionsToFetch, fromDifficulty, toDifficulty, blacklist}};
    // Of the fetches, this is the one that logs its selection.
    Log::Info(ToJson(selections));
    return SendSelections(selections);
}

QuestionRequests::Fetch QuestionRequests::GetQuestionsWithDifficulty(const std::string& locale,
                                                                     const std::vector<int>& categoryIds,
                                                                     const std::string& questionType,
                                                                     const std::vector<int>& noQuestionsToFetch,
                                                                     int fromDifficulty, int toDifficulty,
                                                                     const std::vector<QuestionBlacklist>& blacklists) {
    // Tested here as well, because `VaryingSelections` checks ranges only per element. With no
    // categories, a range of 5 to 2 would otherwise go unnoticed.
    CheckRange(fromDifficulty, toDifficulty);
    // Repeats the bound for each category: 3 categories and a lower bound of 2 give 2, 2, 2. The
    // parentheses matter, since braces would mean a list of two elements. Sized like this, the
    // bounds can never be too few.
    const std::vector<int> from(categoryIds.size(), fromDifficulty);
    const std::vector<int> to(categoryIds.size(), toDifficulty);
    return SendSelections(
        VaryingSelections(locale, categoryIds, questionType, noQuestionsToFetch, from, to, blacklists));
}

QuestionRequests::Fetch QuestionRequests::GetQuestionsWithDifficulty(const std::string& locale, const std::string& tag,
                                                                     const std::string& questionType,
                                                                     int noQuestionsToFetch, int fromDifficulty,
                                                                     int toDifficulty,
                                                                     const QuestionBlacklist& blacklist) {
    CheckRange(fromDifficulty, toDifficulty);
    CheckCount(noQuestionsToFetch);
    // The outer braces are the list and the inner ones its only selection, where the string `tag`
    // picks the constructor by tag.
    return SendSelections({{locale, tag, questionType, noQuestionsToFetch, fromDifficulty, toDifficulty, blacklist}});
}

QuestionRequests::Fetch QuestionRequests::GetQuestionsWithVaryingDifficulty(
    const std::string& locale, const std::vector<int>& categoryIds, const std::string& questionType,
    const std::vector<int>& noQuestionsToFetch, const std::vector<int>& fromDifficulty,
    const std::vector<int>& toDifficulty, const std::vector<QuestionBlacklist>& blacklists) {
    return SendSelections(VaryingSelections(locale, categoryIds, questionType, noQuestionsToFetch, fromDifficulty,
                                            toDifficulty, blacklists));
}

// Needs a blacklist for each tag, even an empty one, because a shorter list of blacklists cuts off
// the remaining tags. A failed check names the tag concerned.
QuestionRequests::Fetch QuestionRequests::GetQuestionsWithVaryingDifficulty(
    const std::string& locale, const std::vector<std::string>& tags, const std::string& questionType,
    const std::vector<int>& noQuestionsToFetch, const std::vector<int>& fromDifficulty,
    const std::vector<int>& toDifficulty, const std::vector<QuestionBlacklist>& blacklists) {
    return SendSelections(
        VaryingSelections(locale, tags, questionType, noQuestionsToFetch, fromDifficulty, toDifficulty, blacklists));
}

// Nothing is checked, so an empty list is sent as well.
AnswerPromise<Response> QuestionRequests::ReportUserAnswersToQuestions(std::vector<QuestionStatistic> answers) {
    return Send(Records::QuestionsStatisticsRequest{.QuestionData = std::move(answers)});
}

// Takes the list by value and moves it into the request, so a temporary list is not copied on the
// way.
QuestionRequests::Fetch QuestionRequests::SendSelections(std::vector<QuestionsWithDifficulty> selections) {
    return Send(Records::QuestionsWithDifficultyRequest{.QuestionSpecs = std::move(selections)});
}

} // namespace Bramblewick::FernholdApi
