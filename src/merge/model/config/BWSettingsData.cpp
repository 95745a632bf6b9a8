/*
 * Lists the tunable settings for the camera, the board, the order panel and the economy display
 * under their data names. Each group describes its own fields, and `BWSettingsData` joins the
 * groups into one record. The functions only pair names with members; the default values are not
 * set here.
 */
#include "merge/model/config/BWSettingsData.h"

namespace Bramblewick::MergePackage {

// The text is the name used in the data, apart from the name of the member in code. Renaming a
// member therefore does not require a new text, while changing the text breaks the match with
// existing data.
void CameraSettings::Describe(Fields<CameraSettings>& fields) {
    fields.Add("MovementCurve", &CameraSettings::MovementCurve)
        .Add("MoveTime", &CameraSettings::MoveTime)
        .Add("FieldOfViewResetCurve", &CameraSettings::FieldOfViewResetCurve)
        .Add("FieldOfViewResetTime", &CameraSettings::FieldOfViewResetTime)
        .Add("MinTouchDistance", &CameraSettings::MinTouchDistance)
        .Add("ReferenceScreenHeight", &CameraSettings::ReferenceScreenHeight)
        .Add("TouchSensitivity", &CameraSettings::TouchSensitivity)
        .Add("InertiaLength", &CameraSettings::InertiaLength)
        .Add("InertiaSensitivity", &CameraSettings::InertiaSensitivity)
        .Add("InertiaStrength", &CameraSettings::InertiaStrength)
        .Add("ZoomSensitivity", &CameraSettings::ZoomSensitivity)
        .Add("MinPinchDistance", &CameraSettings::MinPinchDistance)
        .Add("MinFieldOfView", &CameraSettings::MinFieldOfView)
        .Add("MaxFieldOfView", &CameraSettings::MaxFieldOfView)
        .Add("TargetFieldOfView", &CameraSettings::TargetFieldOfView)
        .Add("MinCameraBoundX", &CameraSettings::MinCameraBoundX)
        .Add("MinCameraBoundZ", &CameraSettings::MinCameraBoundZ)
        .Add("MaxCameraBoundX", &CameraSettings::MaxCameraBoundX)
        .Add("MaxCameraBoundZ", &CameraSettings::MaxCameraBoundZ)
        .Add("MinCameraBoundBoardOpenX", &CameraSettings::MinCameraBoundBoardOpenX)
        .Add("MinCameraBoundBoardOpenZ", &CameraSettings::MinCameraBoundBoardOpenZ)
        .Add("MaxCameraBoundBoardOpenX", &CameraSettings::MaxCameraBoundBoardOpenX)
        .Add("MaxCameraBoundBoardOpenZ", &CameraSettings::MaxCameraBoundBoardOpenZ)
        .Add("BoardCloseCameraAnimCurve", &CameraSettings::BoardCloseCameraAnimCurve)
        .Add("BoardCloseCameraMoveTime", &CameraSettings::BoardCloseCameraMoveTime);
}

// Movement and scale each have a curve and a time of their own, so one can be tuned without the
// other.
void BoardToWorldSettings::Describe(Fields<BoardToWorldSettings>& fields) {
    fields.Add("MovementCurve", &BoardToWorldSettings::MovementCurve)
        .Add("MovementTime", &BoardToWorldSettings::MovementTime)
        .Add("ScaleCurve", &BoardToWorldSettings::ScaleCurve)
        .Add("ScaleTime", &BoardToWorldSettings::ScaleTime)
        .Add("MultipleWorldItemDelay", &BoardToWorldSettings::MultipleWorldItemDelay)
        .Add("WorldItemAppearDelay", &BoardToWorldSettings::WorldItemAppearDelay)
        .Add("CompleteQuestItemAnimDelay", &BoardToWorldSettings::CompleteQuestItemAnimDelay)
        .Add("HideOrderDelay", &BoardToWorldSettings::HideOrderDelay);
}

void BoardSettings::Describe(Fields<BoardSettings>& fields) {
    fields.Add("TopPadding", &BoardSettings::TopPadding);
}

// Appearing and disappearing have separate curves and times, while `AnimationDistance` is a single
// value with no counterpart for either direction.
void OrderPanelSettings::Describe(Fields<OrderPanelSettings>& fields) {
    fields.Add("AnimationDistance", &OrderPanelSettings::AnimationDistance)
        .Add("AppearAnimCurve", &OrderPanelSettings::AppearAnimCurve)
        .Add("AppearAnimTime", &OrderPanelSettings::AppearAnimTime)
        .Add("DisappearAnimCurve", &OrderPanelSettings::DisappearAnimCurve)
        .Add("DisappearAnimTime", &OrderPanelSettings::DisappearAnimTime);
}

void EconomyDisplaySettings::Describe(Fields<EconomyDisplaySettings>& fields) {
    fields.Add("CoinAnimDelay", &EconomyDisplaySettings::CoinAnimDelay)
        .Add("CoinAnimTime", &EconomyDisplaySettings::CoinAnimTime)
        .Add("CoinAnimDelayWorldProducerOrder", &EconomyDisplaySettings::CoinAnimDelayWorldProducerOrder)
        .Add("EnergyRegenTime", &EconomyDisplaySettings::EnergyRegenTime)
        .Add("ShowTimeTillFullEnergy", &EconomyDisplaySettings::ShowTimeTillFullEnergy)
        .Add("EnergyFromAdWatch", &EconomyDisplaySettings::EnergyFromAdWatch)
        .Add("EnergyPurchaseCost", &EconomyDisplaySettings::EnergyPurchaseCost)
        .Add("EnergyPurchaseAmount", &EconomyDisplaySettings::EnergyPurchaseAmount);
}

void BWSettingsData::Describe(Fields<BWSettingsData>& fields) {
    // The first name is `CameraSetting`, without the final "s" that the other four groups have.
    // Data written with the plural would not match it.
    fields.Add("CameraSetting", &BWSettingsData::CameraSetting)
        .Add("BoardToWorldSettings", &BWSettingsData::BoardToWorldSettings)
        .Add("BoardSettings", &BWSettingsData::BoardSettings)
        .Add("OrderPanelSettings", &BWSettingsData::OrderPanelSettings)
        .Add("EconomyDisplaySettings", &BWSettingsData::EconomyDisplaySettings);
}

} // namespace Bramblewick::MergePackage
