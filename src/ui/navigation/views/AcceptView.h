#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/navigation/views/AnimationViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Asks a question. `PushForResult<bool>` yields true when the player accepts, and false however else it closes.
/// The path steps "Accept" and "Decline" answer for the player, unless they come from a deep link.
class AcceptView : public AnimationViewController {
public:
    static void Describe(Fields<AcceptView>& fields);

    using AnimationViewController::Setup;
    AcceptView& Setup(std::string_view text);

    Async<std::any> Behaviour() override;

private:
    Ref<Label> _text;
    Ref<Button> _acceptButton;
    Ref<Button> _declineButton;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
