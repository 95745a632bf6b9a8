/*
 * Lets the player request a copy of their data by email and follows that request until the
 * archive's password can be shown. Enabling the view draws the default look, then the last known
 * status, then asks for a fresh one. Send checks the address and starts a request, whose answer
 * passes through OnDataDumpResponse into the same status handling. The three Draw methods each set
 * the description, the status line and the button, so they can follow one another in any order.
 */
#include "helpcenter/data/RequestDataView.h"

#include "engine/core/Text.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::JovCenterTool {

using Localisation::GetString;
using TessaroConnector::DataRequestState;

void RequestDataView::Describe(Fields<RequestDataView>& fields) {
    fields.Inherit<AbstractDataManagementView>()
        .Add("_title", &RequestDataView::_title)
        .Add("_description", &RequestDataView::_description)
        .Add("_status", &RequestDataView::_status)
        .Add("_closeViewButton", &RequestDataView::_closeViewButton)
        .Add("_emailInput", &RequestDataView::_emailInput)
        .Add("_sendEmailButton", &RequestDataView::_sendEmailButton);
}

void RequestDataView::Open() {
    AbstractDataManagementView::Open();
    ReportInteraction("request_data_view");
}

void RequestDataView::OnAwake() {
    _closeViewButton->OnClick().Add(this, &RequestDataView::Close);
    _sendEmailButton->OnClick().Add(this, &RequestDataView::Send);
    _emailInput->InputField()->OnValueChanged.Add(this, &RequestDataView::CheckInput);
}

void RequestDataView::OnEnabled() {
    _title->SetText(GetString("request_data_title"));
    // The default look comes first because a failed answer, or one without a dump status, draws
    // nothing and would leave the labels unset.
    DrawDefaultUI();
    if (const auto& latest = PrivacyManager->LatestDataRequestStatus()) {
        OnDataRequestStatusResponse(*latest);
    }
    GetLatestDataRequestStatus();
}

void RequestDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& response) {
    if (!response.Success() || !response.HasDataDumpStatus()) {
        return;
    }
    const TessaroConnector::DataDumpRequestStatus& dump = *response.DataDumpStatus();
    // This has to precede the switch: a changed text raises the field's event, CheckInput then
    // writes the status line, and the look drawn below must have the last word.
    _emailInput->SetText(dump.email.value_or(""));
    switch (dump.GetState()) {
    case DataRequestState::None:
    case DataRequestState::Expired:
        DrawDefaultUI();
        break;
    case DataRequestState::Pending:
        DrawPendingUI();
        break;
    case DataRequestState::Ready:
        DrawReadyUI(dump.password.value_or(""));
        break;
    // Processed draws no look, so the description and the button stay as they were.
    case DataRequestState::Processed:
        break;
    }
}

// This also runs when code changes the field's text, not only when the player types.
void RequestDataView::CheckInput(const std::string& text) {
    SetStatusText(GetString(StringExtension::IsValidEmail(text) ? "press_ok" : "enter_your_email"));
}

void RequestDataView::Send() {
    const std::string address = _emailInput->Text();
    if (!StringExtension::IsValidEmail(address)) {
        ReportInteraction("request_data_invalid_ok_button");
        // The colour tag works only with rich text on, which SetStatusText sees to.
        SetStatusText(fmt::format("<color=#FF0000>{0}</color>", GetString("invalid_email")));
        return;
    }
    ReportInteraction("request_data_ok_button");
    // The answer may come after the view is gone; the Ref then tests false and the answer is
    // dropped.
    PrivacyManager->RequestDataDump(address, [self = Ref(this)](const PrivacyResponseModel& response) {
        if (self) {
            self->OnDataDumpResponse(response);
        }
    });
    // Hiding the button at once keeps the player from sending a second request while the first is
    // under way.
    DrawPendingUI();
}

void RequestDataView::OnDataDumpResponse(const PrivacyResponseModel& response) {
    if (response.Success()) {
        OnDataRequestStatusResponse(response);
    } else {
        // A failed request has to bring the button back, as Send has already drawn the pending
        // look. A success without a dump status leaves that look in place.
        DrawDefaultUI();
    }
}

void RequestDataView::DrawDefaultUI() {
    _description->SetText(GetString("request_data_description"));
    SetStatusText(GetString("enter_your_email"));
    _sendEmailButton->SetText(GetString("ok"));
    _sendEmailButton->Show();
}

void RequestDataView::DrawPendingUI() {
    _description->SetText(GetString("request_data_pending_description"));
    SetStatusText(GetString("your_request_is_pending_status"));
    _sendEmailButton->Hide();
}

void RequestDataView::DrawReadyUI(const std::string& password) {
    _description->SetText(GetString("request_data_ready_description"));
    // A password may hold anything that looks like markup.
    _status->SetRichText(false);
    _status->SetText(Text::Format(GetString("data_ready_description_status"), password));
    _sendEmailButton->Hide();
}

// DrawReadyUI leaves rich text off on the label, so other statuses go through here to turn it on
// again; otherwise the tag around "invalid_email" would appear as plain characters.
void RequestDataView::SetStatusText(std::string_view text) {
    _status->SetRichText(true);
    _status->SetText(text);
}

} // namespace Bramblewick::JovCenterTool
