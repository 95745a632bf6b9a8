/*
 * Moves an item along a curve from its rest position towards a point and puts it back when the
 * time is up. SetDefaultPosition has to come first, as both ends of the move are worked out from
 * it.
 */
#include "merge/view/cells/CellMergeSuggestionVisual.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::MergePackage {

void CellMergeSuggestionVisual::Describe(Fields<CellMergeSuggestionVisual>& fields) {
    fields.Add("mergeSuggestionCurve", &CellMergeSuggestionVisual::mergeSuggestionCurve)
        .Add("animationTime", &CellMergeSuggestionVisual::animationTime)
        .Add("animationStrength", &CellMergeSuggestionVisual::animationStrength);
}

void CellMergeSuggestionVisual::ShowMergeSuggestionToPosition(Vec3 position) {
    // Normalising a zero vector would give NaN, so a point equal to the rest position gives no
    // movement. From (0, 0, 0) towards (30, 40, 0) with a strength of 10, the item aims at (6, 8,
    // 0).
    const Vec3 direction = position == defaultPosition ? Vec3(0) : glm::normalize(position - defaultPosition);
    suggestToPosition = defaultPosition + direction * animationStrength;
    timeHolder = 0;
    showingAnimation = true;
}

void CellMergeSuggestionVisual::ResetMergeSuggestion() {
    showingAnimation = false;
    Object().SetLocalPosition(defaultPosition);
    suggestToPosition = defaultPosition;
    timeHolder = 0;
}

void CellMergeSuggestionVisual::OnUpdate() {
    if (!showingAnimation) {
        return;
    }
    timeHolder += Time::Delta();
    // An animationTime of 0 never gives a value below 1, so the first update ends the hint.
    const float t = timeHolder / animationTime;
    if (t < 1) {
        // Unclamped, so a curve that leaves the range 0 to 1 can overshoot or pull back.
        Object().SetLocalPosition(LerpUnclamped(defaultPosition, suggestToPosition, mergeSuggestionCurve.Evaluate(t)));
    } else {
        ResetMergeSuggestion();
    }
}

} // namespace Bramblewick::MergePackage
