/*
 * Loads the center's settings on first use and derives the help-desk addresses from them. The
 * static accessors go through Instance, which creates missing assets and makes sure of the theme.
 * Request addresses are put together in steps: an origin, a fixed API path, then the account and
 * culture filled in. UseServer swaps the origin, so later requests go to another host.
 */
#include "helpcenter/host/JovCenterSettings.h"

#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"
#include "helpcenter/theme/JovCenterTheme.h"

namespace Bramblewick::JovCenterTool {

namespace {

struct Loaded {
    std::shared_ptr<JovCenterSettings> _instance;
};

template <class T>
std::shared_ptr<T> LoadOrCreate(const std::string& resource) {
    const std::shared_ptr<T> asset = Assets::Find<T>(resource);
    return asset ? asset : Assets::Create<T>(resource);
}

} // namespace

void JovCenterSocialSettings::Describe(Fields<JovCenterSocialSettings>& fields) {
    fields.Add("_twitterProfileAddress", &JovCenterSocialSettings::_twitterProfileAddress)
        .Add("_facebookProfileAddress", &JovCenterSocialSettings::_facebookProfileAddress)
        .Add("_websiteAddress", &JovCenterSocialSettings::_websiteAddress);
}

bool JovCenterSocialSettings::Validate() const {
    using StringExtension::IsValidUri;
    return IsValidUri(_twitterProfileAddress) && IsValidUri(_facebookProfileAddress) && IsValidUri(_websiteAddress);
}

// The user id, the username and the language are left out on purpose of this list's scope: they
// belong to the running session and are not read from the asset.
void JovCenterSettings::Describe(Fields<JovCenterSettings>& fields) {
    fields.Add("_gameId", &JovCenterSettings::_gameId)
        .Add("_theme", &JovCenterSettings::_theme)
        .Add("_socialSettings", &JovCenterSettings::_socialSettings)
        .Add("_supportEmailAddress", &JovCenterSettings::_supportEmailAddress)
        .Add("_frameRate", &JovCenterSettings::_frameRate)
        .Add("_checkForOrientation", &JovCenterSettings::_checkForOrientation)
        .Add("_useDontDestroyOnLoad", &JovCenterSettings::_useDontDestroyOnLoad)
        .Add("_useEventSystem", &JovCenterSettings::_useEventSystem)
        .Add("_company", &JovCenterSettings::_company)
        .Add("_minSearchAttempts", &JovCenterSettings::_minSearchAttempts)
        .Add("_maxSearchResults", &JovCenterSettings::_maxSearchResults)
        .Add("_supportedLanguages", &JovCenterSettings::_supportedLanguages)
        .Add("_helpDeskOrigin", &JovCenterSettings::_helpDeskOrigin)
        .Add("_jovTermsPageUrl", &JovCenterSettings::_jovTermsPageUrl)
        .Add("_velmarisTermsPageUrl", &JovCenterSettings::_velmarisTermsPageUrl)
        .AfterRead(&JovCenterSettings::CheckGameId);
}

void JovCenterSettings::CheckGameId() {
    // The cast turns a negative number into a huge one, so a single comparison rejects both ends.
    // With 12 accounts, 0 to 11 pass, while -1 and 12 throw.
    if (const auto index = static_cast<std::size_t>(_gameId); index >= GameStringId.size()) {
        throw DataError(fmt::format("there is no help-desk account number {0}", static_cast<int>(_gameId)))
            .InMember("_gameId");
    }
}

JovCenterSettings& JovCenterSettings::Instance() {
    // A reference to the service's own pointer, so the assignment below keeps the loaded asset for
    // later calls.
    std::shared_ptr<JovCenterSettings>& settings = Service<Loaded>()._instance;
    if (!settings) {
        settings = LoadOrCreate<JovCenterSettings>(fmt::format("{0}/{1}", SettingsFolder, SettingsAssetName));
    }
    // Checked on every call, not just after loading, so a theme with another asset name given to
    // SetTheme is replaced at the next access.
    if (!settings->_theme || settings->_theme->Name() != JovCenterTheme::ThemeAssetName) {
        settings->_theme = LoadOrCreate<JovCenterTheme>(
            fmt::format("{0}/{1}/{2}", SettingsFolder, JovCenterTheme::ThemeFolder, JovCenterTheme::ThemeAssetName));
    }
    return *settings;
}

void JovCenterSettings::UseServer(std::string_view apiUrl) {
    // Keeps what stands before the last "/api/". When that is absent, rfind gives npos and substr
    // keeps the whole text.
    const std::string_view origin = apiUrl.substr(0, apiUrl.rfind("/api/"));
    // The origin becomes part of a format string, so its braces are doubled to come out as plain
    // text. It then has no account placeholder, and the account no longer appears in the address.
    Instance()._helpDeskOrigin = Text::Replace(Text::Replace(origin, "{", "{{"), "}", "}}");
}

std::string JovCenterSettings::ZendeskApi() {
    // Joined before formatting, so that a {0} in the origin is filled in together with the
    // culture.
    return Instance()._helpDeskOrigin + "/api/v2/help_center/{1}/";
}

std::string JovCenterSettings::GetZendeskApiUrl() {
    // For the first account and the culture "en-us", {0} becomes "bramblewick" and the path ends
    // in "help_center/en-us/". Callers append directly to the closing slash, and SearchArticles
    // relies on the culture being last.
    return Text::Format(ZendeskApi(), GetGameStringId(static_cast<int>(GameId())),
                        Localisation::GetCurrentCultureName());
}

std::string JovCenterSettings::GetGameStringId(int index) {
    // Checked here as well as at load, since SetGameId and direct callers do not pass through
    // CheckGameId.
    if (index < 0 || index >= std::ssize(GameStringId)) {
        throw std::out_of_range(fmt::format("There is no help-desk account number {0}", index));
    }
    return std::string(GameStringId[index]);
}

const std::string& JovCenterSettings::TermsPageUrl() {
    // The enum is qualified because, inside this class, the plain name Company means the accessor.
    return Company() == JovCenterTool::Company::Velmaris ? Instance()._velmarisTermsPageUrl
                                                         : Instance()._jovTermsPageUrl;
}

} // namespace Bramblewick::JovCenterTool
