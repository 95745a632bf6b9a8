/*
 * Declares a view that moves between a default, a pending and a ready look, driven by status
 * answers and by the player's own request.
 */
#pragma once

#include "helpcenter/data/AbstractDataManagementView.h"
#include "helpcenter/elements/ButtonElement.h"
#include "helpcenter/elements/InputTextElement.h"

namespace Bramblewick::JovCenterTool {

/// Asks for a copy of the player's data, and shows the archive's password once it is ready.
class RequestDataView : public AbstractDataManagementView {
public:
    static void Describe(Fields<RequestDataView>& fields);

    void Open() override;

protected:
    void OnAwake() override;
    void OnEnabled() override;
    void OnDataRequestStatusResponse(const PrivacyResponseModel& response) override;

private:
    void CheckInput(const std::string& text);
    void Send();
    // Handles the answer to Send alone. Here a failure resets the look, while a failed status
    // answer changes nothing.
    void OnDataDumpResponse(const PrivacyResponseModel& response);
    void DrawDefaultUI();
    void DrawPendingUI();
    void DrawReadyUI(const std::string& password);
    // Status texts that may contain markup belong here; the password is written to _status
    // directly.
    void SetStatusText(std::string_view text);

    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<TextElement> _status;
    Ref<ButtonElement> _closeViewButton;
    Ref<InputTextElement> _emailInput;
    Ref<ButtonElement> _sendEmailButton;
};

} // namespace Bramblewick::JovCenterTool
