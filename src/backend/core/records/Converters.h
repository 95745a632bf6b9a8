#pragma once

#include "backend/core/records/Happenings.h"
#include "backend/core/settings/Settings.h"
#include "backend/core/user/UserImages.h"
#include "backend/core/user/UserRequestRecords.h"
#include "backend/core/userstate/UserStateRecords.h"
#include "net/connector/json/JsonConverters.h"

/// The readers of the core's lists, for use outside a field table. Inside one, `SingleOrList` does the same.
namespace Bramblewick::TessaroConnector {

using UserSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::User>;
using UserWithStatsSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::UserWithStats>;
using SessionUserAndWalletSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::SessionUserAndWallet>;
using CommerceWalletSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::CommerceWallet>;
using ItemSingleOrArrayConverter = SingleOrArrayConverter<Item>;
using GetStatisticsEntrySingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::GetStatisticsEntry>;
using UserStateResponseElementSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::UserStateResponseElement>;
using ImageSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::ImageLocation>;
using HappeningsSingleOrArrayConverter = SingleOrArrayConverter<FernholdApi::ScheduledHappeningInstance>;
using SettingPropertySingleOrArrayConverter = SingleOrArrayConverter<Settings::SettingProperty>;
using BannerCampaignSingleOrArrayConverter = SingleOrArrayConverter<Settings::BannerCampaign>;

} // namespace Bramblewick::TessaroConnector
