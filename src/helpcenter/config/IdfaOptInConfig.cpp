/*
 * Maps the consent document onto the config structs and picks the popup from its flags. The
 * structs nest: a field such as `fanIdfaBypass` or `plateConfig` has a `Describe` of its own, so
 * each level lists just its own names.
 */
#include "helpcenter/config/IdfaOptInConfig.h"

namespace Bramblewick::JovCenterTool::Config {

void FanIdfaBypassConfig::Describe(Fields<FanIdfaBypassConfig>& fields) {
    fields.Add("enabled", &FanIdfaBypassConfig::enabled).Add("maxIos", &FanIdfaBypassConfig::maxIos);
}

void IdfaPlateConfig::Describe(Fields<IdfaPlateConfig>& fields) {
    fields.Add("plateTitle", &IdfaPlateConfig::plateTitle)
        .Add("plateDescription", &IdfaPlateConfig::plateDescription)
        .Add("plateArrow", &IdfaPlateConfig::plateArrow);
}

void IdfaOptInConfig::Describe(Fields<IdfaOptInConfig>& fields) {
    fields.Add("enabled", &IdfaOptInConfig::enabled)
        .Add("onlyEnableForNewUsers", &IdfaOptInConfig::onlyEnableForNewUsers)
        .Add("onlyOpenNativePopup", &IdfaOptInConfig::onlyOpenNativePopup)
        .Add("usePlate", &IdfaOptInConfig::usePlate)
        .Add("fanIdfaBypass", &IdfaOptInConfig::fanIdfaBypass)
        .Add("overlay", &IdfaOptInConfig::overlay)
        .Add("logo", &IdfaOptInConfig::logo)
        .Add("title", &IdfaOptInConfig::title)
        .Add("description", &IdfaOptInConfig::description)
        .Add("buttonOk", &IdfaOptInConfig::buttonOk)
        .Add("plateConfig", &IdfaOptInConfig::plateConfig);
}

// `onlyOpenNativePopup` wins over `usePlate`: with both set the result is `OnlyNative`. With
// neither, as in the defaults, it is `CustomPopup`. `enabled` plays no part in the choice.
IdfaPopupType IdfaOptInConfig::GetPopupType() const {
    if (onlyOpenNativePopup) {
        return IdfaPopupType::OnlyNative;
    }
    return usePlate ? IdfaPopupType::Plate : IdfaPopupType::CustomPopup;
}

} // namespace Bramblewick::JovCenterTool::Config
