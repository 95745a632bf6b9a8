#pragma once

#include "helpcenter/data/RemoveDataConfirmationView.h"
#include "helpcenter/data/RemoveDataModel.h"
#include "helpcenter/elements/InputTextElement.h"
#include "helpcenter/elements/ToggleElement.h"

namespace Bramblewick::JovCenterTool {

/// Asks for the removal of the player's data, and counts down the days in which it can be cancelled.
class RemoveDataView : public AbstractDataManagementView {
public:
    static void Describe(Fields<RemoveDataView>& fields);

    void Open() override;

protected:
    void OnAwake() override;
    void OnEnabled() override;
    void OnDataRequestStatusResponse(const PrivacyResponseModel& response) override;

private:
    enum class Look { None, Default, Pending };

    void OnToggleChanged(bool isOn);
    void CheckInput(const std::string& text);
    void AskForConfirmation();
    void OnRemovalConfirmed();
    void CancelRemoval();
    void DrawDefaultUI();
    void DrawPendingUI();
    /// A removal that is ready has no look of its own.
    void DrawReadyUI() {}

    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<TextElement> _status;
    Ref<ButtonElement> _closeViewButton;
    Ref<ButtonElement> _removeDataButton;
    Ref<ButtonElement> _cancelRemoveDataButton;
    Ref<JovCentralTool::ToggleElement> _emailToggle;
    Ref<InputTextElement> _emailInput;
    Ref<RemoveDataConfirmationView> _removeDataConfirmationView;
    TessaroConnector::OptionalText _emailToSend;
    std::optional<RemoveDataModel> _removeDataModel;
    Look _look = Look::None;
};

} // namespace Bramblewick::JovCenterTool
