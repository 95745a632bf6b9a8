/*
 * Lets the player request the removal of their data, with an optional email address, and cancel it
 * while it is pending. Enabling the view draws the last known status and then asks for a fresh
 * one, and both go through OnDataRequestStatusResponse. A request runs from AskForConfirmation
 * through the confirmation view to OnRemovalConfirmed, while the address waits in _emailToSend.
 * _look records what was drawn last, so that a later answer can leave the screen alone when there
 * is nothing new to show.
 */
#include "helpcenter/data/RemoveDataView.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::JovCenterTool {

using Localisation::GetString;
using TessaroConnector::DataRequestState;

void RemoveDataView::Describe(Fields<RemoveDataView>& fields) {
    fields.Inherit<AbstractDataManagementView>()
        .Add("_title", &RemoveDataView::_title)
        .Add("_description", &RemoveDataView::_description)
        .Add("_status", &RemoveDataView::_status)
        .Add("_closeViewButton", &RemoveDataView::_closeViewButton)
        .Add("_removeDataButton", &RemoveDataView::_removeDataButton)
        .Add("_cancelRemoveDataButton", &RemoveDataView::_cancelRemoveDataButton)
        .Add("_emailToggle", &RemoveDataView::_emailToggle)
        .Add("_emailInput", &RemoveDataView::_emailInput)
        .Add("_removeDataConfirmationView", &RemoveDataView::_removeDataConfirmationView);
}

void RemoveDataView::Open() {
    Log::Info("REMOVE DATA VIEW");
    AbstractDataManagementView::Open();
    ReportInteraction("remove_data_view");
}

void RemoveDataView::OnAwake() {
    _closeViewButton->OnClick().Add(this, &RemoveDataView::Close);
    _removeDataButton->OnClick().Add(this, &RemoveDataView::AskForConfirmation);
    _cancelRemoveDataButton->OnClick().Add(this, &RemoveDataView::CancelRemoval);
    _emailToggle->onToggleValueChanged().Add(this, &RemoveDataView::OnToggleChanged);
    _emailInput->InputField()->OnValueChanged.Add(this, &RemoveDataView::CheckInput);
    // The other methods dereference the model without a check, so it has to exist before a status
    // is drawn or a button is clicked.
    _removeDataModel.emplace(PrivacyManager);
}

void RemoveDataView::OnEnabled() {
    _title->SetText(GetString("remove_data_title"));
    _description->SetText(GetString("remove_data_description"));
    _removeDataButton->SetText(GetString("remove_data_title"));
    _cancelRemoveDataButton->SetText(GetString("cancel_data_removal"));
    _emailToggle->SetText(GetString("notify_me_via_email_when_done"));
    if (const auto& latest = PrivacyManager->LatestDataRequestStatus()) {
        OnDataRequestStatusResponse(*latest);
    } else {
        DrawDefaultUI();
    }
    GetLatestDataRequestStatus();
}

void RemoveDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& response) {
    if (!response.Success() || !response.HasDataRemovalStatus()) {
        DrawDefaultUI();
        return;
    }
    // The model takes the creation time first, because DrawPendingUI reads the remaining days from
    // it.
    _removeDataModel->UpdateDataRemovalProcessingTime(response.DataRemovalStatus()->timeCreated);
    const DataRequestState state = response.DataRemovalStatus()->GetState();
    // Pending is redrawn on each answer, which refreshes the days. Otherwise the default look is
    // drawn only when nothing has been drawn yet, or when a pending removal has become None or
    // Expired. With _look at Default and a state of None nothing is redrawn, so a half-typed
    // address survives; with _look at Pending and a state of Ready the pending look stays.
    const bool isOver = state == DataRequestState::None || state == DataRequestState::Expired;
    if (state == DataRequestState::Pending) {
        DrawPendingUI();
    } else if (_look == Look::None || (isOver && _look == Look::Pending)) {
        DrawDefaultUI();
    }
}

void RemoveDataView::OnToggleChanged(bool isOn) {
    _emailInput->SetText("");
    _emailInput->Object().SetActive(isOn);
    // This comes last because emptying a filled field raises its change event, and CheckInput
    // would then leave "enter_your_email" on the status even with the toggle off.
    _status->SetText(GetString(isOn ? "enter_your_email" : "remove_data_cannot_be_undone_status"));
}

void RemoveDataView::CheckInput(const std::string& text) {
    // An empty field gets the prompt instead of the error, as nothing wrong has been typed yet.
    if (text.empty()) {
        _status->SetText(GetString("enter_your_email"));
    } else {
        const bool isValid = StringExtension::IsValidEmail(text);
        _status->SetText(GetString(isValid ? "remove_data_cannot_be_undone_status" : "invalid_email"));
    }
}

void RemoveDataView::AskForConfirmation() {
    if (_emailToggle->IsOn()) {
        // No message is needed here, since the status already shows the prompt or the error from
        // the last change of the toggle or the field.
        if (!StringExtension::IsValidEmail(_emailInput->Text())) {
            return;
        }
        _emailToSend = _emailInput->Text();
    }
    const Ref self(this);
    // The second callback goes back to the default look, which also drops the toggle's setting and
    // _emailToSend.
    _removeDataConfirmationView->Open([self] { self->OnRemovalConfirmed(); }, [self] { self->DrawDefaultUI(); },
                                      _emailToSend);
}

void RemoveDataView::OnRemovalConfirmed() {
    // The exchange empties _emailToSend as it hands the address over, so a later request cannot
    // carry it along.
    _removeDataModel->RequestDataRemoval(std::exchange(_emailToSend, std::nullopt));
    DrawPendingUI();
    GetLatestDataRequestStatus();
}

void RemoveDataView::CancelRemoval() {
    _removeDataModel->CancelDataRemoval();
    // The view does not wait for an answer; if the fresh status is still Pending, the pending look
    // returns.
    DrawDefaultUI();
    GetLatestDataRequestStatus();
}

void RemoveDataView::DrawDefaultUI() {
    _look = Look::Default;
    _removeDataButton->SetText(GetString("remove_data_title"));
    _removeDataButton->Show();
    _status->SetText(GetString("remove_data_cannot_be_undone_status"));
    _cancelRemoveDataButton->Hide();
    _emailToggle->SetIsOn(false);
    _emailToggle->Show();
    _emailInput->SetText("");
    _emailToSend.reset();
    _emailInput->Hide();
}

void RemoveDataView::DrawPendingUI() {
    _look = Look::Pending;
    const int days = _removeDataModel->GetNumberOfDaysRemaining();
    // The text depends on the count: 5 days take "days_remaining", while 1 or less takes
    // "day_remaining".
    const std::string remaining = Text::Format(GetString(days > 1 ? "days_remaining" : "day_remaining"), days);
    _status->SetText(remaining + ". " + GetString("data_removal_pending_status"));
    _removeDataButton->Hide();
    _cancelRemoveDataButton->Show();
    _emailToggle->Hide();
    _emailInput->Hide();
}

} // namespace Bramblewick::JovCenterTool
