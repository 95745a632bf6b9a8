/*
 * Declares a page that takes two callbacks when it opens, one for each answer, and an optional
 * email address to show.
 */
#pragma once

#include "helpcenter/data/AbstractDataManagementView.h"
#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

/// The last question before a removal is requested.
class RemoveDataConfirmationView : public AbstractDataManagementView {
public:
    using Callback = std::function<void()>;

    static void Describe(Fields<RemoveDataConfirmationView>& fields);

    using AbstractDataManagementView::Open;
    /// The close button counts as cancelling.
    void Open(Callback onConfirm, Callback onCancel, const TessaroConnector::OptionalText& email);

protected:
    // There is nothing to bind at creation, as the handlers depend on the callbacks given to
    // `Open`.
    void OnAwake() override {}
    void OnEnabled() override;
    // The base class requires this, but the page does not ask for the status itself.
    void OnDataRequestStatusResponse(const PrivacyResponseModel&) override {}

private:
    // `callback` must hold a function, since a click calls it without a check.
    void Bind(ButtonElement& button, const char* element, Callback callback);

    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<ButtonElement> _closeViewButton;
    Ref<ButtonElement> _confirmButton;
    Ref<ButtonElement> _cancelButton;
};

} // namespace Bramblewick::JovCenterTool
