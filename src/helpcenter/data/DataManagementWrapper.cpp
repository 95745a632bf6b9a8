/*
 * Runs the entry page that leads to the request and removal views. Button handlers are bound on
 * creation, while the labels are fetched again each time the page is enabled. `Open` leaves the
 * opening itself to the base class and then reports the visit as an interaction event.
 */
#include "helpcenter/data/DataManagementWrapper.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/data/RemoveDataView.h"
#include "helpcenter/data/RequestDataView.h"
#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool {

using Localisation::GetString;

void DataManagementWrapper::Describe(Fields<DataManagementWrapper>& fields) {
    fields.Add("_title", &DataManagementWrapper::_title)
        .Add("_description", &DataManagementWrapper::_description)
        .Add("_requestDataButton", &DataManagementWrapper::_requestDataButton)
        .Add("_removeDataButton", &DataManagementWrapper::_removeDataButton)
        .Add("_closeWrapperButton", &DataManagementWrapper::_closeWrapperButton)
        .Add("_requestDataView", &DataManagementWrapper::_requestDataView)
        .Add("_removeDataView", &DataManagementWrapper::_removeDataView);
}

void DataManagementWrapper::Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) {
    AbstractViewWrapper::Open(userId, language, username);
    JovCenter::TriggerEvent({"privacy_controls_view", JovCenterEventType::Interaction});
}

void DataManagementWrapper::OnCreated() {
    // The buttons open their views directly through member pointers, which need the full view
    // types included above. Binding in `OnEnabled` instead would add another handler at each
    // enabling.
    _requestDataButton->OnClick().Add(_requestDataView.Get(), &RequestDataView::Open);
    _removeDataButton->OnClick().Add(_removeDataView.Get(), &RemoveDataView::Open);
    _closeWrapperButton->OnClick().Add(this, &DataManagementWrapper::Close);
}

void DataManagementWrapper::OnEnabled() {
    // Setting the texts here, not in `OnCreated`, lets a page that is enabled again pick up
    // strings that have changed since.
    _title->SetText(GetString("data_management_title"));
    _description->SetText(GetString("data_management_description"));
    _requestDataButton->SetText(GetString("request_data_title"));
    _removeDataButton->SetText(GetString("remove_data_title"));
}

} // namespace Bramblewick::JovCenterTool
