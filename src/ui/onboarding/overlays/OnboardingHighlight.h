#pragma once

#include "engine/animation/Tween.h"
#include "engine/async/Async.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/navigation/handles/HandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Frames one element of the screen, or dims the screen and lifts some objects above the dim.
class OnboardingHighlight : public HandleView {
public:
    /// Late, so that it sees where scroll views have put its target.
    static constexpr int ExecutionOrder = 100;

    static void Describe(Fields<OnboardingHighlight>& fields);

    /// From the navigation's view lookup; may be none.
    static Ref<OnboardingHighlight> Instance();

    /// The frame follows its target, which may lie on a page that is still sliding in. Does nothing for a target that
    /// is none or not on a canvas.
    void Show(const Ref<SceneObject>& targetTransform, bool animateSize);
    /// Each object gets a touchable canvas of its own for as long as it is lifted. It must have none before: that one
    /// would be removed too.
    void Show(std::vector<Ref<SceneObject>> objectsToHighlight);
    /// Fades out, and then lets go of the lifted objects unless it was shown again meanwhile.
    void Hide();

protected:
    void OnLateUpdate() override;

private:
    void Appear(bool dimmed);
    void Lift(SceneObject& object) const;
    static void Lower(const Ref<SceneObject>& object);
    Async<> DeactivateAfterFade();

    Ref<OpacityGroup> _canvasGroup;
    Ref<OpacityGroup> _canvasGroupRect;
    Ref<OpacityGroup> _canvasGroupFull;
    int _aboveCanvasSortingOrder = 0;
    /// A bit set of extra shader channels. Canvases here have none to switch on, so it is only stored.
    int canvasChannels = 0;
    /// The last request was a show.
    bool visible = false;
    std::vector<Ref<SceneObject>> _currentlyHighlighted;
    Ref<SceneObject> _framed;
    Tween _frameMovement;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
