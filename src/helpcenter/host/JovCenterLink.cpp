/*
 * Opens the help center or the data management view from a scene button. Both entry points go
 * through one helper, which gathers the player's id and the system language and passes them to the
 * chosen wrapper.
 */
#include "helpcenter/host/JovCenterLink.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/user/IUserMethods.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterWrapper.h"

namespace Bramblewick::JovCenterTool {

namespace {

void OpenForPlayer(AbstractViewWrapper& wrapper) {
    // Without a user interface from the backend, the view still opens, with 0 as the user id.
    const auto users = FernholdApi::Fernhold::Instance()->GetInterface<FernholdApi::IUserMethods>();
    wrapper.Open(users ? users->GetUserId() : 0, Localisation::GetLanguageFromSystem(), "");
}

} // namespace

void JovCenterLink::Describe(Fields<JovCenterLink>& fields) {
    // Scene data calls the methods by these strings, so changing one breaks the buttons that use
    // it.
    fields.Method("OpenHelpCenter", &JovCenterLink::OpenHelpCenter)
        .Method("OpenDataManagement", &JovCenterLink::OpenDataManagement);
}

void JovCenterLink::OpenHelpCenter() {
    OpenForPlayer(*JovCenter::HelpCenter());
}

void JovCenterLink::OpenDataManagement() {
    OpenForPlayer(*JovCenter::DataManagement());
}

} // namespace Bramblewick::JovCenterTool
