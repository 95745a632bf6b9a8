#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/dialogue/characters/DialogueCharacterVisuals.h"

namespace Bramblewick::AsyncDialogueSystem {

/// What the two stock kinds share: the character rises in and sinks out, and is smaller and dimmer unless it speaks.
class TweenedCharacterVisuals : public DialogueCharacterVisuals {
public:
    static void Describe(Fields<TweenedCharacterVisuals>& fields);

    Async<> AnimateOut(CancellationToken cancellationToken) override;
    void SetState(const Character& character) override;

protected:
    void OnCreated() override { _canvasGroup->SetOpacity(0); }

    /// Comes up from `distance` below its place. The fade takes that share of the movement's time.
    Async<> Rise(float distance, Easing easing, float fadeShare, const CancellationToken& cancellationToken);

private:
    Async<> Finish(Tween movement, Tween fade, CancellationToken cancellationToken);
    void SetHighlight(bool value);
    virtual void SetExpression(const std::string& value) = 0;

    /// In seconds.
    float _transitionSpeed = 0.4f;
    Color _activeColor{1, 1, 1, 1};
    Color _inactiveColor{0.8f, 0.8f, 0.8f, 1};
    Ref<OpacityGroup> _canvasGroup;
};

/// An expression fires the animator's trigger of that name, in lower case.
class StandardDialogueCharacterVisuals : public TweenedCharacterVisuals {
public:
    static void Describe(Fields<StandardDialogueCharacterVisuals>& fields);

    Async<> AnimateIn(CancellationToken cancellationToken) override;

private:
    void SetExpression(const std::string& value) override;

    Ref<Animator> _animator;
};

/// An expression switches on the objects of exactly that name, and the others off.
class ImageDrivenDialogueCharacterVisuals : public TweenedCharacterVisuals {
public:
    static void Describe(Fields<ImageDrivenDialogueCharacterVisuals>& fields);

    Async<> AnimateIn(CancellationToken cancellationToken) override;

private:
    void SetExpression(const std::string& value) override;

    std::vector<Ref<SceneObject>> _expressions;
};

} // namespace Bramblewick::AsyncDialogueSystem
