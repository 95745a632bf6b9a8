#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "engine/async/Async.h"
#include "game/rating/MiscUserState.h"

namespace Bramblewick {

namespace FernholdApi {
class SettingsData;
}

/// Decides when the player may be asked for a rating. A screen that offers the prompt awaits `WaitUntilCanShowView`
/// and then, unless its token was cancelled, `ShowView`.
class RateUsMethods : public FernholdApi::FernholdMethods<> {
public:
    /// The remote setting "RateUsConfig".
    struct MainConfig {
        /// No rule reads it.
        int MaxRateUsShow = 3;
        int DaysBeforeNextShow = 3;
        /// Counted from the first use of the server clock.
        int MinMinutesAfterStart = 5;
        /// No rule reads it.
        int LevelRequirement = 3;

        static void Describe(Fields<MainConfig>& fields);
    };

    static void Describe(Fields<RateUsMethods>& fields);

    /// Null, with a logged error, when the facade does not list the module.
    static std::shared_ptr<RateUsMethods> Get();

    MainConfig Config;

    void Init(const FernholdApi::FernholdMethodsParams& parameters) override;

    [[nodiscard]] const std::shared_ptr<MiscUserStatePersistedData>& GetPersistedData() const { return _persistedData; }

    /// When the prompt may be offered now, it completes after the delay, or fails as cancelled with the token.
    /// Otherwise it completes when the token is cancelled.
    Async<> WaitUntilCanShowView(CancellationToken token, float delayBeforeShow);
    /// Completes when the view has left the navigation stack again.
    Async<> ShowView();

private:
    void OnSettingsReceived(const std::shared_ptr<FernholdApi::SettingsData>& settings);

    [[nodiscard]] bool HasResponded() const;
    [[nodiscard]] bool CanPushAgain() const;
    [[nodiscard]] static bool PushRulesMet() { return true; }

    std::shared_ptr<MiscUserStatePersistedData> _persistedData;
};

} // namespace Bramblewick
