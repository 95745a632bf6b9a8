/*
 * Enters the help center's classes in the type registry, each under a text name. Data files refer
 * to a type by that text, so a string here has to stay as it is when its class is renamed, or
 * existing data no longer finds the type. The function keeps no state of its own and has to run
 * before data that names these types is read.
 */
#include "helpcenter/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/async/Dispatcher.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/data/RemoveDataView.h"
#include "helpcenter/data/RequestDataView.h"
#include "helpcenter/elements/SocialBarElement.h"
#include "helpcenter/elements/SpaceElement.h"
#include "helpcenter/elements/UserIdElement.h"
#include "helpcenter/host/FpsDisplay.h"
#include "helpcenter/host/JovCenterLink.h"
#include "helpcenter/host/OrientationManager.h"
#include "helpcenter/host/OverlayBackground.h"
#include "helpcenter/localisation/LocalisedString.h"
#include "helpcenter/screens/ArticleToggleElement.h"
#include "helpcenter/screens/CategoryButtonElement.h"
#include "helpcenter/screens/ContactButtonElement.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/screens/RatingElement.h"
#include "helpcenter/screens/SearchElement.h"
#include "helpcenter/terms/TermsWrapper.h"
#include "helpcenter/tracking/TrackingContainers.h"
#include "helpcenter/tracking/TrackingWrapper.h"
#include "helpcenter/views/NavigationController.h"

namespace Bramblewick {

// A new component or asset that data files are to name needs its own line here. The using
// directive is kept inside the function, so that the tool's names do not spill into the
// surrounding namespace.
void RegisterHelpCenterTypes() {
    using namespace JovCenterTool;

    // The compiler does not compare a class with its string, so a mistyped name goes unnoticed
    // until data asks for it.
    TypeRegistry::Add<JovCenter>("JovCenter");
    TypeRegistry::Add<JovCenterLink>("JovCenterLink");
    TypeRegistry::Add<JovCenterSettings>("JovCenterSettings");
    TypeRegistry::Add<JovCenterTheme>("JovCenterTheme");
    TypeRegistry::Add<FontAsset>("FontAsset");
    // The host also adds a dispatcher in code, with `GetOrAdd`, so one that data has already
    // placed on the host's object is reused.
    TypeRegistry::Add<Dispatcher>("Dispatcher");
    // The host's described fields refer to this type and to `PrivacyManager`, so both are
    // registered along with the host.
    TypeRegistry::Add<OrientationManager>("OrientationManager");
    TypeRegistry::Add<OverlayBackground>("OverlayBackground");
    TypeRegistry::Add<FpsDisplay>("FpsDisplay");
    TypeRegistry::Add<LocalisedString>("LocalisedString");
    TypeRegistry::Add<PrivacyManager>("PrivacyManager");

    TypeRegistry::Add<TextElement>("TextElement");
    TypeRegistry::Add<TitleElement>("TitleElement");
    TypeRegistry::Add<ButtonElement>("ButtonElement");
    TypeRegistry::Add<GenericButton>("GenericButton");
    TypeRegistry::Add<UserIdElement>("UserIdElement");
    TypeRegistry::Add<NavBarElement>("NavBarElement");
    // Written with its namespace because it is not in the one opened above. The registered name
    // leaves the namespace out, as with the other types.
    TypeRegistry::Add<JovCentralTool::ToggleElement>("ToggleElement");
    TypeRegistry::Add<InputTextElement>("InputTextElement");
    TypeRegistry::Add<LogoElement>("LogoElement");
    TypeRegistry::Add<LogoSelector>("LogoSelector");
    TypeRegistry::Add<SpaceElement>("SpaceElement");
    TypeRegistry::Add<FooterBarElement>("FooterBarElement");
    TypeRegistry::Add<SocialBarElement>("SocialBarElement");

    // The first of the four wrappers that the host holds in its fields.
    TypeRegistry::Add<HelpCenterWrapper>("HelpCenterWrapper");
    TypeRegistry::Add<NavigationController>("NavigationController");
    TypeRegistry::Add<CategoryButtonElement>("CategoryButtonElement");
    TypeRegistry::Add<ArticleToggleElement>("ArticleToggleElement");
    TypeRegistry::Add<SearchElement>("SearchElement");
    TypeRegistry::Add<RatingElement>("RatingElement");
    TypeRegistry::Add<LikeButton>("LikeButton");
    TypeRegistry::Add<ContactButtonElement>("ContactButtonElement");
    TypeRegistry::Add<PreloaderElement>("PreloaderElement");

    // The other three wrappers of the host start here, with further views and containers listed
    // between and after them.
    TypeRegistry::Add<TermsWrapper>("TermsWrapper");
    TypeRegistry::Add<DataManagementWrapper>("DataManagementWrapper");
    TypeRegistry::Add<RequestDataView>("RequestDataView");
    TypeRegistry::Add<RemoveDataView>("RemoveDataView");
    TypeRegistry::Add<RemoveDataConfirmationView>("RemoveDataConfirmationView");
    TypeRegistry::Add<TrackingWrapper>("TrackingWrapper");
    TypeRegistry::Add<TrackingPlateContainer>("TrackingPlateContainer");
    TypeRegistry::Add<TrackingPopupContainer>("TrackingPopupContainer");
}

} // namespace Bramblewick
