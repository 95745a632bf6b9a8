/*
 * Gives the target its pressed scale on pointer down, and the scale it had at creation on pointer
 * up. The press is remembered between events, so entering and leaving change the scale only while
 * it lasts.
 */
#include "economy/views/ButtonContentSize.h"

namespace Bramblewick::Jov::Core::Economy {

void ButtonContentSize::Describe(Fields<ButtonContentSize>& fields) {
    fields.Add("size", &ButtonContentSize::size)
        .Add("targetTransform", &ButtonContentSize::targetTransform)
        .Add("onPointerUpDown", &ButtonContentSize::onPointerUpDown)
        .Add("onPointerEnterExit", &ButtonContentSize::onPointerEnterExit);
}

void ButtonContentSize::OnPointerDown(const PointerEvent&) {
    // Recorded even when onPointerUpDown is off, because the enter and exit handlers depend on it.
    pointerDown = true;
    if (onPointerUpDown) {
        targetTransform->SetLocalScale(size);
    }
}

void ButtonContentSize::OnPointerUp(const PointerEvent&) {
    pointerDown = false;
    if (onPointerUpDown) {
        targetTransform->SetLocalScale(startSize);
    }
}

void ButtonContentSize::OnPointerEnter(const PointerEvent&) {
    if (pointerDown && onPointerEnterExit) {
        targetTransform->SetLocalScale(size);
    }
}

void ButtonContentSize::OnPointerExit(const PointerEvent&) {
    // The press stays recorded here, so a pointer that comes back scales the target again.
    if (pointerDown && onPointerEnterExit) {
        targetTransform->SetLocalScale(startSize);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
