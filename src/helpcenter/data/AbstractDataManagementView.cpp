/*
 * Implements the shared life of the pages: bind, hide, then show on demand in front of the
 * siblings. `OnCreated` runs the derived view's `OnAwake` before it deactivates the object, so
 * bindings are in place before the page is hidden.
 */
#include "helpcenter/data/AbstractDataManagementView.h"

#include "helpcenter/JovCenter.h"

namespace Bramblewick::JovCenterTool {

void AbstractDataManagementView::Describe(Fields<AbstractDataManagementView>& fields) {
    fields.Add("PrivacyManager", &AbstractDataManagementView::PrivacyManager);
}

void AbstractDataManagementView::Open() {
    Object().SetActive(true);
    Object().MoveToLast();
}

void AbstractDataManagementView::GetLatestDataRequestStatus() {
    // The view may be gone when the answer comes; `self` is then empty and the response is
    // dropped.
    PrivacyManager->GetPrivacyRequestStatus([self = Ref(this)](const PrivacyResponseModel& response) {
        if (self) {
            self->OnDataRequestStatusResponse(response);
        }
    });
}

void AbstractDataManagementView::ReportInteraction(std::string_view element) {
    JovCenter::TriggerEvent({element, JovCenterEventType::Interaction});
}

void AbstractDataManagementView::OnCreated() {
    OnAwake();
    Object().SetActive(false);
}

} // namespace Bramblewick::JovCenterTool
