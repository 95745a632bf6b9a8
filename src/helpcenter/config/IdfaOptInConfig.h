/*
 * Holds the settings for the tracking consent request, each with a default that stands until a
 * document overrides it. `IdfaOptInConfig` is the root and contains the bypass and plate settings
 * as nested structs. Their `Describe` methods tie the members to field names, and `GetPopupType`
 * reduces two of the flags to one choice.
 */
#pragma once

#include "helpcenter/config/ConfigValues.h"
#include "helpcenter/config/VersionConfig.h"
#include "ui/navigation/toolkit/JovPalette.h"

namespace Bramblewick::JovCenterTool::Config {

namespace JovPalette = Jov::Core::Utils::JovPalette;

enum class IdfaPopupType { Plate, CustomPopup, OnlyNative };

struct FanIdfaBypassConfig {
    static constexpr const char* DefaultMaxIosVersion = "14.4";
    static constexpr std::string_view FanIdfaBypassEnabledKey = "FanIdfaBypassEnabled";
    static constexpr std::string_view FanIdfaBypassMaxIosVersionKey = "FanIdfaBypassMaxIosVersion";

    bool enabled = false;
    // The constructor parses the default at once, so `DefaultMaxIosVersion` must be a valid
    // version; otherwise creating the config would throw.
    VersionConfig maxIos{DefaultMaxIosVersion};

    static void Describe(Fields<FanIdfaBypassConfig>& fields);
};

struct IdfaPlateConfig {
    static constexpr std::string_view DefaultPlateTitleKey = "tracking_plate_title";
    static constexpr std::string_view DefaultPlateDescKey = "tracking_plate_description";

    TextConfig plateTitle{JovPalette::Pink};
    TextConfig plateDescription{JovPalette::White};
    // The arrow carries no text, just a colour and a switch that is on by default.
    EnableColorConfig plateArrow{JovPalette::White, true};

    static void Describe(Fields<IdfaPlateConfig>& fields);
};

/// The server's word on whether and how to ask for tracking consent. What it leaves out keeps its default.
struct IdfaOptInConfig {
    /// The remote property. Local keys are this, or this with "_" and one of the suffixes below.
    static constexpr std::string_view Key = "CoreIdfaOptInConfig";
    static constexpr std::string_view OnlyEnableForNewUsersKey = "OnlyEnableForNewUsers";
    static constexpr std::string_view OnlyOpenNativePopupKey = "OnlyOpenNativePopup";
    static constexpr std::string_view PopupTypeKey = "IdfaPopupType";

    /// The built-in texts for a document that has none.
    static constexpr std::string_view DefaultTitleKey = "tracking_title";
    static constexpr std::string_view DefaultDescAKey = "tracking_description_a";
    static constexpr std::string_view DefaultDescBKey = "tracking_description_b";
    static constexpr std::string_view DefaultBtnOkKey = "ok";

    // Off by default; a document that sets just this field still has `onlyEnableForNewUsers` on.
    bool enabled = false;
    bool onlyEnableForNewUsers = true;
    bool onlyOpenNativePopup = false;
    bool usePlate = false;
    FanIdfaBypassConfig fanIdfaBypass;
    ColorConfig overlay{JovPalette::DarkBlue};
    ColorConfig logo{JovPalette::LightBlue};
    TextConfig title{JovPalette::Pink};
    MultipleParagraphsConfig description{JovPalette::LightBlue};
    // The first colour is for the text, the second for the background.
    ButtonConfig buttonOk{JovPalette::DarkBlue, JovPalette::LightBlue};
    IdfaPlateConfig plateConfig;

    IdfaPopupType GetPopupType() const;

    static void Describe(Fields<IdfaOptInConfig>& fields);
};

} // namespace Bramblewick::JovCenterTool::Config
