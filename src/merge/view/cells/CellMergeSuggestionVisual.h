#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Bramblewick::MergePackage {

/// The hint's nudge: a short way towards a point, and back.
class CellMergeSuggestionVisual : public Component {
public:
    void SetDefaultPosition(Vec3 position) { defaultPosition = position; }
    void ShowMergeSuggestionToPosition(Vec3 position);
    /// Puts the view at its rest position.
    void ResetMergeSuggestion();

    static void Describe(Fields<CellMergeSuggestionVisual>& fields);

protected:
    void OnUpdate() override;

private:
    Curve mergeSuggestionCurve;
    float animationTime = 0;
    float animationStrength = 1;
    Vec3 defaultPosition{};
    Vec3 suggestToPosition{};
    float timeHolder = 0;
    bool showingAnimation = false;
};

} // namespace Bramblewick::MergePackage
