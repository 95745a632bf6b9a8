#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/navigation/views/AnimationViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Shows a text until the player closes it. Closed from outside, its behaviour ends as cancelled, which is logged.
class InfoView : public AnimationViewController {
public:
    static void Describe(Fields<InfoView>& fields);

    using AnimationViewController::Setup;
    InfoView& Setup(std::string_view text);

    Async<std::any> Behaviour() override;

private:
    Ref<Label> _text;
    Ref<Button> _closeButton;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
