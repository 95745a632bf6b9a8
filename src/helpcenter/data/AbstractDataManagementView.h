#pragma once

#include "engine/scene/SceneObject.h"
#include "helpcenter/privacy/PrivacyManager.h"

namespace Bramblewick::JovCenterTool {

/// A page of the data management. It is placed active, and hides itself when it is created.
class AbstractDataManagementView : public Component {
public:
    static void Describe(Fields<AbstractDataManagementView>& fields);

    Ref<JovCenterTool::PrivacyManager> PrivacyManager;

    SceneObject& RectTransform() const { return Object(); }

    /// Shows it in front of its siblings.
    virtual void Open();
    virtual void Close() { Object().SetActive(false); }

    /// Asks the server; the outcome goes to `OnDataRequestStatusResponse`.
    void GetLatestDataRequestStatus();

protected:
    static void ReportInteraction(std::string_view element);

    /// The place for the view's bindings.
    virtual void OnAwake() = 0;
    virtual void OnDataRequestStatusResponse(const PrivacyResponseModel& response) = 0;

private:
    void OnCreated() final;
};

} // namespace Bramblewick::JovCenterTool
