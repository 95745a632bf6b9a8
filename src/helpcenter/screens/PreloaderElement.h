#pragma once

#include "helpcenter/elements/BaseElement.h"

namespace Bramblewick::JovCenterTool {

/// Says that content is loading, or for a few seconds that it could not be loaded.
class PreloaderElement : public BaseElement {
public:
    enum class PreloaderState { Hidden, Loading, Error };

    static void Describe(Fields<PreloaderElement>& fields);

    /// Each cancels a scheduled hide.
    void Show(PreloaderState state = PreloaderState::Loading);
    void Show(std::string_view customLoadingText);

    void State(PreloaderState state);
    /// Hides it after that many seconds of game time, also if the center is closed meanwhile.
    void TriggerAutoHide(float delay);

    void ApplyTheme() override;

private:
    Routine HideAfter(float delay);
    void ApplyStateColors();

    PreloaderState _state = PreloaderState::Hidden;
    Ref<Label> _loadingTextField;
    RoutineSet _scheduledHides;
};

} // namespace Bramblewick::JovCenterTool
