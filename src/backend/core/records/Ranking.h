#pragma once

#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

class RankingTemplateName {
public:
    explicit RankingTemplateName(std::string identifier) : _identifier(std::move(identifier)) {}

    const std::string& Identifier() const { return _identifier; }

private:
    std::string _identifier;
};

struct Ranking {
    int applicationId = 0;
    OptionalText ownerId;
    OptionalText ownerType;
    OptionalText rankingNamespace;
    OptionalText templateName;
    double rating = 0;

    static void Describe(Fields<Ranking>& fields);
};

struct RankingResponse : Response {
    std::optional<FernholdApi::Ranking> Ranking;

    static void Describe(Fields<RankingResponse>& fields);
};

struct RequestGetRanking : Request<RankingResponse> {
    static constexpr APIAttribute API{.uri = "ranking/read", .description = "Reads the provided user's ranking"};

    OptionalText templateName;
    OptionalText rankingNamespace;
    OptionalText ownerId;
    OptionalText ownerType;

    static void Describe(Fields<RequestGetRanking>& fields);
};

} // namespace Bramblewick::FernholdApi
