#include "samples/views/CreateItemView.h"

#include "engine/core/Text.h"
#include "ui/navigation/actions/ViewActions.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;

void CreateItemView::Describe(Fields<CreateItemView>& fields) {
    fields.Inherit<AnimationViewController>()
        .Add("_nameInputField", &CreateItemView::_nameInputField)
        .Add("_okButton", &CreateItemView::_okButton)
        .Add("_cancelButton", &CreateItemView::_cancelButton)
        .Add("_defaultName", &CreateItemView::_defaultName)
        .Add("_enterNameOnboardingStep", &CreateItemView::_enterNameOnboardingStep);
}

Async<std::any> CreateItemView::Behaviour() {
    const auto item = std::make_shared<ExampleItem>(ExampleItem{.name = _defaultName});
    _nameInputField->SetText(_defaultName);
    bool confirmed = false;
    while (!PopSignal()) {
        confirmed = co_await RunPass(item);
    }
    co_return confirmed ? item : nullptr;
}

Async<bool> CreateItemView::RunPass(ExampleItemPtr item) {
    ViewActions actions(CancelToken(), nullptr, /*handlesInteractive=*/false, /*deeplinkingAllowed=*/false);
    _okButton->SetInteractable(ItemValid(*item));
    if (ItemValid(*item)) {
        co_await _enterNameOnboardingStep->Trigger();
    }

    bool confirmed = false;
    const auto confirm = [this, &confirmed] {
        confirmed = true;
        Pop();
    };
    actions.AddAction(_okButton->NextClick(actions.Token()), confirm, [item] { return ItemValid(*item); });
    actions.AddAction(_cancelButton->NextClick(actions.Token()), [this] { Pop(); });
    actions.AddAction<std::string>(NextName(*item, actions.Token()),
                                   [item](const std::string& name) { item->name = name; });
    co_await actions.RunAsync();
    co_return confirmed;
}

Async<std::string> CreateItemView::NextName(const ExampleItem& item, const CancellationToken& token) const {
    const std::string& text = _nameInputField->Text();
    return text == item.name ? _nameInputField->NextChange(token) : Async<std::string>::Completed(text);
}

bool CreateItemView::ItemValid(const ExampleItem& item) {
    return Text::Length(item.name) > 1;
}

} // namespace Bramblewick::Samples
