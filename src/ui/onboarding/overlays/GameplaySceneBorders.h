#pragma once

#include "engine/async/Async.h"
#include "engine/ui/Label.h"
#include "ui/navigation/handles/HandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Letterbox bars with an instruction on the lower one. It never activates itself: place it active, with bars of no
/// height.
class GameplaySceneBorders : public HandleView {
public:
    enum class BorderState { None, Show, ShowAndHide };
    friend EnumTable DescribeEnum(BorderState) { return {"None", "Show", "ShowAndHide"}; }

    static void Describe(Fields<GameplaySceneBorders>& fields);

    /// From the navigation's view lookup; may be none.
    static Ref<GameplaySceneBorders> Instance();

    /// Slides the bars to that height, or with 0 to the default one. Does nothing while they are shown.
    Async<> Show(float moveUnitsOverride = 0, std::optional<std::string> instructionsText = {});
    Async<> Hide();

private:
    void PlanSlide(float fromHeight, float distance);
    Async<> SlideTo(float height, float heightPerStep);
    void SetBarHeight(float height);

    Ref<SceneObject> _topBorder;
    Ref<SceneObject> _bottomBorder;
    Ref<Label> _bottomInstructions;
    /// In seconds. Every step lasts at least a frame, so a slide takes longer than this.
    float _animTime = 0.2f;
    float _defaultMoveUnits = 100;
    bool _shown = false;
    Vec2 movingSizeDelta{};
    float millisecs = 0;
    float step = 0;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
