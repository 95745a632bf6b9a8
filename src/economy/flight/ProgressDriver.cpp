/*
 * Each late update compares the progress with the one last applied and, if it differs, raises it
 * to at least 0 and passes it to `Apply`. One number serves all three axes, or a vector gives each
 * its own. Both modes refresh the ends before they apply, and `_alwaysUpdate` skips the
 * comparison.
 */
#include "economy/flight/ProgressDriver.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

// Compared with a squared length, so it stands for a change of 0.00001.
constexpr float SmallestSquaredChange = 1e-10f;

} // namespace

void ProgressDriver::Describe(Fields<ProgressDriver>& fields) {
    fields.Add("_alpha", &ProgressDriver::_alpha)
        .Add("_alphaVector", &ProgressDriver::_alphaVector)
        .Add("_separateAxises", &ProgressDriver::_separateAxises)
        .Add("_alwaysUpdate", &ProgressDriver::_alwaysUpdate)
        .Add("_fromTransform", &ProgressDriver::_fromTransform)
        .Add("_toTransform", &ProgressDriver::_toTransform);
}

void ProgressDriver::OnLateUpdate() {
    if (_separateAxises) {
        StepEachAxis();
    } else {
        StepTogether();
    }
}

void ProgressDriver::StepTogether() {
    if (_alpha != _prevAlpha || _alwaysUpdate) {
        _alpha = std::max(0.0f, _alpha);
        RefreshEnds();
        Apply(Vec3(_alpha));
        _prevAlpha = _alpha;
    }
}

void ProgressDriver::StepEachAxis() {
    RefreshEnds();
    const Vec3 change = _alphaVector - _prevAlphaVector;
    if (glm::dot(change, change) >= SmallestSquaredChange || _alwaysUpdate) {
        _alphaVector = glm::max(_alphaVector, Vec3(0));
        Apply(_alphaVector);
        // Moves on only after an `Apply`, so changes below the threshold add up until together
        // they pass it.
        _prevAlphaVector = _alphaVector;
    }
}

} // namespace Bramblewick::Jov::Core::Economy
