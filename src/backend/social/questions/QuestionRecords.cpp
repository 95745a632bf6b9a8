/*
 * Ties each field of the question records to its JSON key, and builds the selections that a fetch
 * sends. Each `Describe` lists pairs of key and member, and records held by others, such as the
 * difficulty level or the image, are described by their own. The keys are written out by hand, so
 * a member can be renamed freely, while a changed key alters what is exchanged with the server.
 * The two requests at the end put their list beside the fields of the common envelope.
 */
#include "backend/social/questions/QuestionRecords.h"

namespace Bramblewick::FernholdApi {

void DifficultyLevel::Describe(Fields<DifficultyLevel>& fields) {
    fields.Add("from", &DifficultyLevel::From).Add("to", &DifficultyLevel::To);
}

// Category and tag are both listed, whichever was used for the choice. A selection by tag
// therefore has category id 0, and one by category has no tag.
void QuestionsWithDifficulty::Describe(Fields<QuestionsWithDifficulty>& fields) {
    fields.Add("locale", &QuestionsWithDifficulty::Locale)
        .Add("categoryId", &QuestionsWithDifficulty::CategoryId)
        .Add("tag", &QuestionsWithDifficulty::Tag)
        .Add("questionType", &QuestionsWithDifficulty::QuestionType)
        .Add("questionCount", &QuestionsWithDifficulty::QuestionCount)
        .Add("questionLevel", &QuestionsWithDifficulty::QuestionLevel)
        .Add("questionBlackList", &QuestionsWithDifficulty::QuestionBlackList);
}

// These keys hold flags, whereas `correct` and `wrong1` to `wrong3` in `QuestionWithDifficulty`
// hold the answer texts.
void QuestionStatistic::Describe(Fields<QuestionStatistic>& fields) {
    fields.Add("revisionId", &QuestionStatistic::RevisionId)
        .Add("correct", &QuestionStatistic::Correct)
        .Add("wrong1", &QuestionStatistic::Wrong1)
        .Add("wrong2", &QuestionStatistic::Wrong2)
        .Add("wrong3", &QuestionStatistic::Wrong3);
}

void Created::Describe(Fields<Created>& fields) {
    fields.Add("id", &Created::Id).Add("totalSeconds", &Created::TotalSeconds);
}

void QuestionImage::Describe(Fields<QuestionImage>& fields) {
    fields.Add("id", &QuestionImage::Id)
        .Add("created", &QuestionImage::Created)
        .Add("credit", &QuestionImage::Credit)
        .Add("isCenter", &QuestionImage::IsCenter)
        .Add("isLogo", &QuestionImage::IsLogo)
        .Add("isProfilePic", &QuestionImage::IsProfilePic)
        .Add("urlLdpi", &QuestionImage::UrlLdpi)
        .Add("urlMdpi", &QuestionImage::UrlMdpi)
        .Add("urlHdpi", &QuestionImage::UrlHdpi)
        .Add("urlXdpi", &QuestionImage::UrlXhdpi);
}

void QuestionStats::Describe(Fields<QuestionStats>& fields) {
    fields.Add("correctCount", &QuestionStats::CorrectCount)
        .Add("wrong1Count", &QuestionStats::Wrong1Count)
        .Add("wrong2Count", &QuestionStats::Wrong2Count)
        .Add("wrong3Count", &QuestionStats::Wrong3Count)
        .Add("PercentCorrect", &QuestionStats::PercentCorrect);
}

// Both `id` and `revisionId` are read, but blacklists and statistics work with the revision id.
// Losing that key would leave it at 0 for every question, and they would all look like the same
// one.
void QuestionWithDifficulty::Describe(Fields<QuestionWithDifficulty>& fields) {
    fields.Add("id", &QuestionWithDifficulty::Id)
        .Add("revisionId", &QuestionWithDifficulty::RevisionId)
        .Add("type", &QuestionWithDifficulty::Type)
        .Add("question", &QuestionWithDifficulty::Question)
        .Add("correct", &QuestionWithDifficulty::Correct)
        .Add("wrong1", &QuestionWithDifficulty::Wrong1)
        .Add("wrong2", &QuestionWithDifficulty::Wrong2)
        .Add("wrong3", &QuestionWithDifficulty::Wrong3)
        .Add("image", &QuestionWithDifficulty::Image)
        .Add("stats", &QuestionWithDifficulty::Stats);
}

// `SingleOrList` comes right after the list it is meant for, whose JSON may be one object instead
// of an array. Keep it behind `questions` when adding a field.
void QuestionResponse::Describe(Fields<QuestionResponse>& fields) {
    fields.Add("categoryId", &QuestionResponse::CategoryId)
        .Add("questions", &QuestionResponse::Questions)
        .SingleOrList();
}

void QuestionsWithDifficultyResponse::Describe(Fields<QuestionsWithDifficultyResponse>& fields) {
    // `Inherit` brings in the fields of `Response`; without it only the categories would be
    // described.
    fields.Inherit<Response>().Add("categories", &QuestionsWithDifficultyResponse::Categories).SingleOrList();
}

// Checks nothing: counts and ranges are tested in `QuestionRequests` before a selection is built.
// `Tag` stays absent. The bounds fill `QuestionLevel` by position, so 2 and 5 give `From` 2 and
// `To` 5, and swapping the two ints would still compile.
QuestionsWithDifficulty::QuestionsWithDifficulty(std::string locale, int categoryId, std::string questionType,
                                                 int questionCount, int fromDifficulty, int toDifficulty,
                                                 QuestionBlacklist blacklist)
    : Locale(std::move(locale)),
      CategoryId(categoryId),
      QuestionType(std::move(questionType)),
      QuestionCount(questionCount),
      QuestionLevel{fromDifficulty, toDifficulty},
      QuestionBlackList(std::move(blacklist)) {}

// The literal 0 is an int and so picks the constructor by category, which does the rest of the
// work.
QuestionsWithDifficulty::QuestionsWithDifficulty(std::string locale, std::string tag, std::string questionType,
                                                 int questionCount, int fromDifficulty, int toDifficulty,
                                                 QuestionBlacklist blacklist)
    : QuestionsWithDifficulty(std::move(locale), 0, std::move(questionType), questionCount, fromDifficulty,
                              toDifficulty, std::move(blacklist)) {
    // Set in the body because a constructor that delegates cannot initialize members as well.
    Tag = std::move(tag);
}

} // namespace Bramblewick::FernholdApi

namespace Bramblewick::TessaroConnector {

// The list is sent under `questionSpecs` even when it holds a single selection.
void QuestionRequests::QuestionsWithDifficultyRequest::Describe(Fields<QuestionsWithDifficultyRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("questionSpecs", &QuestionsWithDifficultyRequest::QuestionSpecs);
}

// Each element of `questionData` is one given answer, so a question answered twice appears twice.
void QuestionRequests::QuestionsStatisticsRequest::Describe(Fields<QuestionsStatisticsRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("questionData", &QuestionsStatisticsRequest::QuestionData);
}

} // namespace Bramblewick::TessaroConnector
