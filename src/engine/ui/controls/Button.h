#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Control.h"

namespace Bramblewick {

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    BoundEvent<> OnClick;

    /// Raises `OnClick` if the button accepts input.
    void Click();

    /// Completes inside the next click, and never inside one that is being raised. Fails as cancelled with the token.
    Async<> NextClick(CancellationToken token = {});

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Bramblewick
