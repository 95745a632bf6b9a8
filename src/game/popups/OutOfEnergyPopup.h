#pragma once

#include "engine/core/TimeSpan.h"
#include "game/popups/PopUp.h"

namespace Bramblewick {

class Button;
class Label;

/// Sells Energy for Coins, and offers some for watching an ad, at most once in ten minutes.
class OutOfEnergyPopup : public PopUp {
public:
    /// Holds, as JSON, the local time at which the last ad for Energy was closed.
    static constexpr const char* SAVE_DATA_KEY = "FreeEnergyTime";

    static void Describe(Fields<OutOfEnergyPopup>& fields);

protected:
    void OnStart() override;

private:
    Routine CountDownToEnergyAd(TimeSpan timeLeft);
    void PurchaseEnergy();
    void PurchaseFreeEnergy();

    Ref<Button> _purchaseEnergyButton;
    /// The cool-down hides its parent.
    Ref<Button> _freeEnergyButton;
    Ref<Label> _coinCostText;
};

} // namespace Bramblewick
