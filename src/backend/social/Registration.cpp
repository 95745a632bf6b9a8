/*
 * Enters the social module classes and one record class in the type registry, in a single call
 * that has to come before a lookup by these names can succeed.
 */
#include "backend/social/Registration.h"

#include "backend/social/chat/ChatMethods.h"
#include "backend/social/clans/ClanMethods.h"
#include "backend/social/friends/FriendMethods.h"
#include "backend/social/questions/QuestionMethods.h"
#include "backend/social/sharelink/MellowgiftMethods.h"
#include "backend/social/statistics/StatisticMethods.h"
#include "engine/data/TypeRegistry.h"

namespace Bramblewick {

void RegisterBackendSocialTypes() {
    using namespace FernholdApi;

    // The names are literals, so renaming a class does not change its entry.
    TypeRegistry::Add<StatisticMethods>("StatisticMethods");
    TypeRegistry::Add<ChatMethods>("ChatMethods");
    // The class is registered without its Clans namespace.
    TypeRegistry::Add<Clans::ClanMethods>("ClanMethods");
    TypeRegistry::Add<QuestionMethods>("QuestionMethods");
    TypeRegistry::Add<FriendMethods>("FriendMethods");
    TypeRegistry::Add<MellowgiftMethods>("MellowgiftMethods");
    TypeRegistry::Add<MellowgiftPersistedData>("MellowgiftPersistedData");
}

} // namespace Bramblewick
