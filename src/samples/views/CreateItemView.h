#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "samples/state/ExampleItem.h"
#include "ui/navigation/views/AnimationViewController.h"
#include "ui/onboarding/steps/OnboardingActionType.h"

namespace Bramblewick::Samples {

/// Asks for a new item's name. `PushForResult<ExampleItemPtr>` yields the item after OK, and null however else it
/// closes.
class CreateItemView : public Jov::Core::AsyncNavigationSystem::AnimationViewController {
public:
    static void Describe(Fields<CreateItemView>& fields);

    Async<std::any> Behaviour() override;

private:
    /// Yields whether the player has confirmed the item.
    Async<bool> RunPass(ExampleItemPtr item);
    /// The field's text as soon as it is not the item's name, which may be at once.
    Async<std::string> NextName(const ExampleItem& item, const CancellationToken& token) const;
    static bool ItemValid(const ExampleItem& item);

    Ref<TextInput> _nameInputField;
    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
    std::string _defaultName;
    std::shared_ptr<Jov::Core::AsyncNavigationSystem::OnboardingActionType> _enterNameOnboardingStep;
};

} // namespace Bramblewick::Samples
