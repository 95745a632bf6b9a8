/*
 * Holds the data exchanged with the server about quiz questions. A fetch sends a list of
 * `QuestionsWithDifficulty` and receives categories, each with its questions. The player's choice
 * then becomes a `QuestionStatistic`, tied to the question by its revision id, and goes out in the
 * statistics request. The records check nothing themselves, and their `Describe` functions name
 * the fields for JSON.
 */
#pragma once

#include "backend/core/records/Wire.h"
#include "net/connector/json/JsonConverters.h"

namespace Bramblewick::FernholdApi {

/// Revision ids that the server is to leave out.
using QuestionBlacklist = std::vector<int>;

/// Both bounds are included.
struct DifficultyLevel {
    // Must not exceed `To`, which `QuestionRequests` checks. Equal bounds ask for a single level.
    int From = 0;
    int To = 0;

    static void Describe(Fields<DifficultyLevel>& fields);
};

/// What to fetch, either by category or by tag.
struct QuestionsWithDifficulty {
    OptionalText Locale;
    // Stays 0 when the selection is by tag.
    int CategoryId = 0;
    OptionalText Tag;
    OptionalText QuestionType;
    int QuestionCount = 0;
    DifficultyLevel QuestionLevel;
    QuestionBlacklist QuestionBlackList;

    // Has to be spelled out, because the constructors below suppress the implicit one.
    QuestionsWithDifficulty() = default;
    QuestionsWithDifficulty(std::string locale, int categoryId, std::string questionType, int questionCount,
                            int fromDifficulty, int toDifficulty, QuestionBlacklist blacklist);
    // Differs from the constructor above only in the type of its second argument.
    // `VaryingSelections` relies on this to serve categories and tags with the same code.
    QuestionsWithDifficulty(std::string locale, std::string tag, std::string questionType, int questionCount,
                            int fromDifficulty, int toDifficulty, QuestionBlacklist blacklist);

    static void Describe(Fields<QuestionsWithDifficulty>& fields);
};

/// Which answer the player chose.
struct QuestionStatistic {
    // Wider than the `int` in `QuestionWithDifficulty`, so the id is taken over without loss.
    std::int64_t RevisionId = 0;
    // `AnswerQuestion` sets at most one of the four flags.
    bool Correct = false;
    bool Wrong1 = false;
    bool Wrong2 = false;
    bool Wrong3 = false;

    static void Describe(Fields<QuestionStatistic>& fields);
};

struct Created {
    OptionalText Id;
    int TotalSeconds = 0;

    static void Describe(Fields<Created>& fields);
};

struct QuestionImage {
    int Id = 0;
    // The type needs its namespace, since the member of the same name hides it inside this struct.
    std::optional<FernholdApi::Created> Created;
    OptionalText Credit;
    bool IsCenter = false;
    bool IsLogo = false;
    bool IsProfilePic = false;
    // The four suffixes are Android's names for screen densities, from low to extra high.
    OptionalText UrlLdpi;
    OptionalText UrlMdpi;
    OptionalText UrlHdpi;
    OptionalText UrlXhdpi;

    static void Describe(Fields<QuestionImage>& fields);
};

/// How often each answer was chosen.
struct QuestionStats {
    std::int64_t CorrectCount = 0;
    std::int64_t Wrong1Count = 0;
    std::int64_t Wrong2Count = 0;
    std::int64_t Wrong3Count = 0;
    // Arrives as a value of its own and is not computed from the counts here.
    int PercentCorrect = 0;

    static void Describe(Fields<QuestionStats>& fields);
};

struct QuestionWithDifficulty {
    int Id = 0;
    // Identifies the question in blacklists and statistics, in place of `Id`.
    int RevisionId = 0;
    OptionalText Type;
    OptionalText Question;
    // Answer indexes refer to these fields: 0 is `Correct`, and 1 to 3 are the wrong ones. A
    // screen that shuffles the answers must map the choice back first.
    OptionalText Correct;
    OptionalText Wrong1;
    OptionalText Wrong2;
    OptionalText Wrong3;
    std::optional<QuestionImage> Image;
    std::optional<QuestionStats> Stats;

    static void Describe(Fields<QuestionWithDifficulty>& fields);
};

struct QuestionResponse {
    // Decides which blacklist the questions below join.
    int CategoryId = 0;
    OptionalList<QuestionWithDifficulty> Questions;

    static void Describe(Fields<QuestionResponse>& fields);
};

struct QuestionsWithDifficultyResponse : Response {
    // May be absent; `QuestionMethods` then treats it as an empty list.
    OptionalList<QuestionResponse> Categories;

    static void Describe(Fields<QuestionsWithDifficultyResponse>& fields);
};

using QuestionResponseSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<QuestionResponse>;
using QuestionWithDifficultySingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<QuestionWithDifficulty>;

} // namespace Bramblewick::FernholdApi

namespace Bramblewick::TessaroConnector {

struct QuestionRequests {
    // The template argument is the type of the answer. Both requests name the same queue.
    struct QuestionsWithDifficultyRequest : Request<FernholdApi::QuestionsWithDifficultyResponse> {
        static constexpr APIAttribute API{
            .uri = "questions/difficulty", .description = "Fetch questions with difficulty", .queueId = "questions"};
        std::vector<FernholdApi::QuestionsWithDifficulty> QuestionSpecs;

        static void Describe(Fields<QuestionsWithDifficultyRequest>& fields);
    };

    struct QuestionsStatisticsRequest : Request<Response> {
        static constexpr APIAttribute API{.uri = "questions/statistics-report",
                                          .description = "Report user question response for statistics",
                                          .queueId = "questions"};
        std::vector<FernholdApi::QuestionStatistic> QuestionData;

        static void Describe(Fields<QuestionsStatisticsRequest>& fields);
    };
};

} // namespace Bramblewick::TessaroConnector
