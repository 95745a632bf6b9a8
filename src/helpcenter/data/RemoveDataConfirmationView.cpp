/*
 * Asks the player to confirm a removal and passes the answer to the caller's callbacks. The long
 * `Open` shows the page, writes the description and binds the three buttons anew, so the handlers
 * belong to the current opening. A click is reported, then runs its callback, then closes the
 * page.
 */
#include "helpcenter/data/RemoveDataConfirmationView.h"

#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool {

using Localisation::GetString;

void RemoveDataConfirmationView::Describe(Fields<RemoveDataConfirmationView>& fields) {
    fields.Inherit<AbstractDataManagementView>()
        .Add("_title", &RemoveDataConfirmationView::_title)
        .Add("_description", &RemoveDataConfirmationView::_description)
        .Add("_closeViewButton", &RemoveDataConfirmationView::_closeViewButton)
        .Add("_confirmButton", &RemoveDataConfirmationView::_confirmButton)
        .Add("_cancelButton", &RemoveDataConfirmationView::_cancelButton);
}

void RemoveDataConfirmationView::Open(Callback onConfirm, Callback onCancel,
                                      const TessaroConnector::OptionalText& email) {
    Open();
    std::string description = GetString("remove_data_confirmation_description");
    if (email && !email->empty()) {
        description += "\n\n" + GetString("notify_me_via_email_when_done") + ": " + *email;
    }
    _description->SetText(description);
    ReportInteraction("remove_data_confirmation_view");

    Bind(*_confirmButton, "remove_data_confirmation_button", std::move(onConfirm));
    // `onCancel` serves two buttons: it is copied here and moved only in the next line. The other
    // order would bind a moved-from callback.
    Bind(*_cancelButton, "remove_data_cancel_button", onCancel);
    Bind(*_closeViewButton, "remove_data_close_button", std::move(onCancel));
}

void RemoveDataConfirmationView::OnEnabled() {
    _title->SetText(GetString("remove_data_confirmation_title"));
    _confirmButton->SetText(GetString("confirm"));
    _cancelButton->SetText(GetString("cancel"));
}

void RemoveDataConfirmationView::Bind(ButtonElement& button, const char* element, Callback callback) {
    // Without this, a second `Open` would leave the callbacks of the first in place as well.
    button.OnClick().Clear();
    // `element` is captured as a bare pointer, so it has to outlive the binding, as string
    // literals do.
    button.OnClick().Add(this, [this, element, callback = std::move(callback)] {
        ReportInteraction(element);
        callback();
        Close();
    });
}

} // namespace Bramblewick::JovCenterTool
