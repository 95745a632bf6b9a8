#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/currency/CurrencyModel.h"

namespace Bramblewick {
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class CurrencyDisplay;
class VisualControllerEventDistributor;

/// The currency bar. It shows Coins and Energy and stores their changes in the player's record. It also regenerates
/// Energy up to the host's start value, for the time spent playing and the time spent away.
class CurrenciesController : public Component {
public:
    /// The preference that holds the local time at which the player left the board.
    static constexpr const char* LastPlayedKey = "LastPlayed";

    void Initialise(VisualControllerEventDistributor& eventDistributor);
    [[nodiscard]] const Ref<CurrencyDisplay>& CoinCurrency() const { return coinCurrency; }

    static void Describe(Fields<CurrenciesController>& fields);

protected:
    void OnPause(bool paused) override;

private:
    void CurrenciesUpdated(const CurrenciesData& data);
    void AddLastPlayedEnergy(CurrenciesData data);
    Routine AddEnergy();
    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] std::string CountdownText(float wait, float elapsed) const;
    void PlayEnded(VisualControllerEventDistributor& eventDistributor);

    Ref<CurrencyDisplay> coinCurrency;
    Ref<CurrencyDisplay> energyCurrency;
    Ref<Label> _energyRechargeText;
    bool playing = false;
    RoutineHandle _energyRoutine;
};

} // namespace Bramblewick::MergePackage
