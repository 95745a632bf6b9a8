#include "backend/core/records/Ranking.h"

namespace Bramblewick::FernholdApi {

void Ranking::Describe(Fields<Ranking>& fields) {
    fields.Add("applicationId", &Ranking::applicationId)
        .Add("ownerId", &Ranking::ownerId)
        .Add("ownerType", &Ranking::ownerType)
        .Add("namespace", &Ranking::rankingNamespace)
        .Add("templateName", &Ranking::templateName)
        .Add("rating", &Ranking::rating);
}

void RankingResponse::Describe(Fields<RankingResponse>& fields) {
    fields.Inherit<Response>().Add("Ranking", &RankingResponse::Ranking);
}

void RequestGetRanking::Describe(Fields<RequestGetRanking>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("templateName", &RequestGetRanking::templateName)
        .Add("namespace", &RequestGetRanking::rankingNamespace)
        .Add("ownerId", &RequestGetRanking::ownerId)
        .Add("ownerType", &RequestGetRanking::ownerType);
}

} // namespace Bramblewick::FernholdApi
