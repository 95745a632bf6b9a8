#pragma once

#include "engine/animation/Curve.h"
#include "engine/data/Asset.h"

namespace Bramblewick::MergePackage {

// All times are in seconds.

struct CameraSettings {
    Curve MovementCurve;
    float MoveTime = 0;
    Curve FieldOfViewResetCurve;
    float FieldOfViewResetTime = 0;
    float MinTouchDistance = 0;
    /// Pans and glides measure the finger in the pixels of a screen this high, whatever the real one is, so that the
    /// same gesture moves over the same ground on any screen.
    float ReferenceScreenHeight = 960;
    /// Ground units for each of those pixels.
    float TouchSensitivity = 0;
    float InertiaLength = 0;
    float InertiaSensitivity = 0;
    float InertiaStrength = 0;
    float ZoomSensitivity = 0;
    float MinPinchDistance = 0;
    float MinFieldOfView = 0;
    float MaxFieldOfView = 0;
    float TargetFieldOfView = 0;
    float MinCameraBoundX = 0;
    float MinCameraBoundZ = 0;
    float MaxCameraBoundX = 0;
    float MaxCameraBoundZ = 0;
    float MinCameraBoundBoardOpenX = 0;
    float MinCameraBoundBoardOpenZ = 0;
    float MaxCameraBoundBoardOpenX = 0;
    float MaxCameraBoundBoardOpenZ = 0;
    Curve BoardCloseCameraAnimCurve;
    float BoardCloseCameraMoveTime = 0;

    static void Describe(Fields<CameraSettings>& fields);
};

/// The flight of delivered items from the board into the world.
struct BoardToWorldSettings {
    Curve MovementCurve;
    float MovementTime = 0;
    Curve ScaleCurve;
    float ScaleTime = 0;
    /// Between one item's start and the next one's.
    float MultipleWorldItemDelay = 0;
    float WorldItemAppearDelay = 0;
    /// Between an order's completion and the first item's start.
    float CompleteQuestItemAnimDelay = 0;
    float HideOrderDelay = 0;

    static void Describe(Fields<BoardToWorldSettings>& fields);
};

struct BoardSettings {
    float TopPadding = 0;

    static void Describe(Fields<BoardSettings>& fields);
};

struct OrderPanelSettings {
    float AnimationDistance = 0;
    Curve AppearAnimCurve;
    float AppearAnimTime = 0;
    Curve DisappearAnimCurve;
    float DisappearAnimTime = 0;

    static void Describe(Fields<OrderPanelSettings>& fields);
};

struct EconomyDisplaySettings {
    float CoinAnimDelay = 0;
    float CoinAnimTime = 0;
    float CoinAnimDelayWorldProducerOrder = 0;
    /// Per point of Energy.
    float EnergyRegenTime = 0;
    bool ShowTimeTillFullEnergy = false;
    int EnergyFromAdWatch = 0;
    int EnergyPurchaseCost = 0;
    int EnergyPurchaseAmount = 0;

    static void Describe(Fields<EconomyDisplaySettings>& fields);
};

/// The game's tuning values.
class BWSettingsData : public Asset {
public:
    CameraSettings CameraSetting;
    MergePackage::BoardToWorldSettings BoardToWorldSettings;
    MergePackage::BoardSettings BoardSettings;
    MergePackage::OrderPanelSettings OrderPanelSettings;
    MergePackage::EconomyDisplaySettings EconomyDisplaySettings;

    static void Describe(Fields<BWSettingsData>& fields);
};

} // namespace Bramblewick::MergePackage
