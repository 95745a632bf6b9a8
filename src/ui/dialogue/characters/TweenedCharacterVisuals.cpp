/*
 * Animates characters with tweens: position and opacity for arrival and departure, tint and scale
 * for speaking or listening. Subclasses choose how an arrival looks and how an expression is
 * shown. Rise and AnimateOut start their tweens at once and hand them to Finish, which waits for
 * them or cuts them short. SetState compares each entry with the one before, so only what has
 * changed is animated.
 */
#include "ui/dialogue/characters/TweenedCharacterVisuals.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Bramblewick::AsyncDialogueSystem {

namespace {

constexpr float ShortSlide = 40;
constexpr float LongSlide = 100;
constexpr float ListenerScale = 0.8f;

} // namespace

void TweenedCharacterVisuals::Describe(Fields<TweenedCharacterVisuals>& fields) {
    fields.Add("_transitionSpeed", &TweenedCharacterVisuals::_transitionSpeed)
        .Add("_activeColor", &TweenedCharacterVisuals::_activeColor)
        .Add("_inactiveColor", &TweenedCharacterVisuals::_inactiveColor)
        .Add("_canvasGroup", &TweenedCharacterVisuals::_canvasGroup);
}

Async<> TweenedCharacterVisuals::AnimateOut(CancellationToken cancellationToken) {
    // Relative to the current place: a character at y = 0 sinks to -40.
    const Vec3 below = Object().LocalPosition() - Vec3(0, ShortSlide, 0);
    return Finish(Tweens::LocalPosition(&Object(), below, _transitionSpeed),
                  Tweens::Opacity(_canvasGroup, 0, _transitionSpeed), cancellationToken);
}

Async<> TweenedCharacterVisuals::Rise(float distance, Easing easing, float fadeShare,
                                      const CancellationToken& cancellationToken) {
    // The place is read before the character is moved down, because it is where the movement has
    // to end. With a distance of 100 and a place of y = 0, it starts at -100 and returns to 0.
    const Vec3 place = Object().LocalPosition();
    Object().SetLocalPosition(place - Vec3(0, distance, 0));
    _canvasGroup->SetOpacity(0);
    return Finish(Tweens::LocalPosition(&Object(), place, _transitionSpeed).WithEasing(easing),
                  Tweens::Opacity(_canvasGroup, 1, _transitionSpeed * fadeShare), cancellationToken);
}

// Counts frame times until the transition is over. At 0.4 seconds and frames of 0.25, elapsed goes
// 0, 0.25, 0.5, so it waits two frames. A cancelled token ends the loop at its next check, and
// Complete then applies to both tweens either way. The token is taken by value because the
// coroutine outlives the call that started it.
Async<> TweenedCharacterVisuals::Finish(Tween movement, Tween fade, CancellationToken cancellationToken) {
    float elapsed = 0;
    while (elapsed <= _transitionSpeed && !cancellationToken.IsCancelled()) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    movement.Complete();
    fade.Complete();
}

void TweenedCharacterVisuals::SetState(const Character& character) {
    const OptionalCharacter& before = CurrentCharacterState;
    // The first entry always sets the highlight. Later, a hidden entry leaves it as it was.
    if (!before || (!character.IsHidden() && character._characterStatus != before->_characterStatus)) {
        SetHighlight(character.IsSpeaker());
    }
    if (!before || character._expression != before->_expression) {
        SetExpression(character._expression);
    }
    // Has to come last: `before` refers to CurrentCharacterState, which this call overwrites.
    DialogueCharacterVisuals::SetState(character);
}

void TweenedCharacterVisuals::SetHighlight(bool value) {
    // Inactive images are tinted too, since an expression that is switched off now may be switched
    // on later and must match the rest. These tweens do not go through Finish, so cancelling an
    // arrival does not end them.
    for (const Ref<Image>& image : Object().GetAllInDescendants<Image>(Inactive::Include)) {
        Tweens::Tint(image, value ? _activeColor : _inactiveColor, _transitionSpeed);
    }
    Tweens::Scale(&Object(), value ? 1.0f : ListenerScale, _transitionSpeed);
}

void StandardDialogueCharacterVisuals::Describe(Fields<StandardDialogueCharacterVisuals>& fields) {
    fields.Inherit<TweenedCharacterVisuals>().Add("_animator", &StandardDialogueCharacterVisuals::_animator);
}

Async<> StandardDialogueCharacterVisuals::AnimateIn(CancellationToken cancellationToken) {
    // With the default of 0.4 seconds, the character is opaque after 0.2 and goes on rising until
    // 0.4.
    return Rise(LongSlide, Easing::OutQuint, /*fadeShare=*/0.5f, cancellationToken);
}

void StandardDialogueCharacterVisuals::SetExpression(const std::string& value) {
    _animator->SetTrigger(Text::ToLower(value));
}

void ImageDrivenDialogueCharacterVisuals::Describe(Fields<ImageDrivenDialogueCharacterVisuals>& fields) {
    fields.Inherit<TweenedCharacterVisuals>().Add("_expressions", &ImageDrivenDialogueCharacterVisuals::_expressions);
}

Async<> ImageDrivenDialogueCharacterVisuals::AnimateIn(CancellationToken cancellationToken) {
    return Rise(ShortSlide, Easing::OutQuad, /*fadeShare=*/1, cancellationToken);
}

void ImageDrivenDialogueCharacterVisuals::SetExpression(const std::string& value) {
    // The comparison is case-sensitive, unlike the lower-cased animator trigger. If no name
    // matches, all the listed objects are switched off.
    for (const Ref<SceneObject>& expression : _expressions) {
        expression->SetActive(expression->Name() == value);
    }
}

} // namespace Bramblewick::AsyncDialogueSystem
