#pragma once

#include "engine/data/Asset.h"
#include "helpcenter/localisation/Language.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Bramblewick::JovCenterTool {

class JovCenterTheme;

enum class Company { Jov, Velmaris };

inline EnumTable DescribeEnum(Company) {
    return {"Jov", "Velmaris"};
}

/// Where the footer's three links lead.
class JovCenterSocialSettings {
public:
    static void Describe(Fields<JovCenterSocialSettings>& fields);

    const std::string& TwitterProfileAddress() const { return _twitterProfileAddress; }
    const std::string& FacebookProfileAddress() const { return _facebookProfileAddress; }
    const std::string& WebsiteAddress() const { return _websiteAddress; }

    /// True when all three are absolute web addresses.
    bool Validate() const;

private:
    std::string _twitterProfileAddress = "https://news.jov.example/";
    std::string _facebookProfileAddress = "https://community.jov.example/";
    std::string _websiteAddress = "https://www.jov.example/";
};

/// The center's settings asset, and whom and in what language the overlay was last opened for.
class JovCenterSettings : public Asset {
public:
    /// The maker's help-desk accounts.
    enum class Game {
        Bramblewick,
        Quizwick,
        Wordmill,
        Tilegarden,
        Pebblepath,
        Lanternfall,
        Cloverfield,
        Harbourlight,
        Mosshollow,
        Starling,
        Thistledown,
        Sandbox
    };

    static constexpr std::string_view SettingsFolder = "JovCenter";
    static constexpr std::string_view SettingsAssetName = "JovCenterSettings";
    static constexpr std::string_view SettingsAssetExtension = ".asset";
    static constexpr std::string_view DefaultSupportEmailAddress = "support@jov.example";
    static constexpr std::string_view JovTermsPageUrl = "https://www.jov.example/terms";
    static constexpr std::string_view VelmarisTermsPageUrl = "https://www.velmaris.example/terms";
    static constexpr std::array<std::string_view, 12> GameStringId{
        "bramblewick", "quizwick",     "wordmill",   "tilegarden", "pebblepath",  "lanternfall",
        "cloverfield", "harbourlight", "mosshollow", "starling",   "thistledown", "sandbox"};

    static void Describe(Fields<JovCenterSettings>& fields);

    /// The asset, or one with the defaults when there is none. Its theme is always the standard theme asset.
    static JovCenterSettings& Instance();

    /// Reads the help desk from the game server with this API base, such as "http://127.0.0.1:8470/api/".
    static void UseServer(std::string_view apiUrl);
    /// The format of the help desk's API base, with {0} for the account and {1} for the culture name.
    static std::string ZendeskApi();
    /// That base for the game's account and the current language.
    static std::string GetZendeskApiUrl();
    /// Throws `std::out_of_range` for an account that does not exist.
    static std::string GetGameStringId(int index);
    static const std::string& TermsPageUrl();

    static Game GameId() { return Instance()._gameId; }
    static void SetGameId(Game game) { Instance()._gameId = game; }
    static const JovCenterTheme& Theme() { return *Instance()._theme; }
    static void SetTheme(std::shared_ptr<JovCenterTheme> theme) { Instance()._theme = std::move(theme); }
    static const JovCenterSocialSettings& SocialSettings() { return Instance()._socialSettings; }
    static void SetSocialSettings(JovCenterSocialSettings social) { Instance()._socialSettings = std::move(social); }
    static const std::string& SupportEmailAddress() { return Instance()._supportEmailAddress; }
    static void SetSupportEmailAddress(std::string address) { Instance()._supportEmailAddress = std::move(address); }
    static int FrameRate() { return Instance()._frameRate; }
    static void SetFrameRate(int frameRate) { Instance()._frameRate = frameRate; }
    static bool CheckForOrientation() { return Instance()._checkForOrientation; }
    static void SetCheckForOrientation(bool check) { Instance()._checkForOrientation = check; }
    static bool UseDontDestroyOnLoad() { return Instance()._useDontDestroyOnLoad; }
    static void SetUseDontDestroyOnLoad(bool use) { Instance()._useDontDestroyOnLoad = use; }
    static bool UseEventSystem() { return Instance()._useEventSystem; }
    static void SetUseEventSystem(bool use) { Instance()._useEventSystem = use; }
    static JovCenterTool::Company Company() { return Instance()._company; }
    static void SetCompany(JovCenterTool::Company company) { Instance()._company = company; }
    static int MinSearchAttemptsToShowFooter() { return Instance()._minSearchAttempts; }
    static void SetMinSearchAttemptsToShowFooter(int attempts) { Instance()._minSearchAttempts = attempts; }
    static int MaxSearchResultsToShowFooter() { return Instance()._maxSearchResults; }
    static void SetMaxSearchResultsToShowFooter(int results) { Instance()._maxSearchResults = results; }
    static const std::vector<JovCenterTool::Language>& SupportedLanguages() { return Instance()._supportedLanguages; }

    static std::int64_t UserId() { return Instance()._userId; }
    static void SetUserId(std::int64_t userId) { Instance()._userId = userId; }
    static const std::string& Username() { return Instance()._username; }
    static void SetUsername(std::string username) { Instance()._username = std::move(username); }
    static JovCenterTool::Language Language() { return Instance()._language; }
    static void SetLanguage(JovCenterTool::Language language) { Instance()._language = language; }

private:
    /// Every help-desk request and the contact mail name the account, so a number outside the table fails the load.
    void CheckGameId();

    Game _gameId = Game::Bramblewick;
    std::shared_ptr<JovCenterTheme> _theme;
    JovCenterSocialSettings _socialSettings;
    std::string _supportEmailAddress{DefaultSupportEmailAddress};
    int _frameRate = 60;
    bool _checkForOrientation = false;
    bool _useDontDestroyOnLoad = true;
    bool _useEventSystem = false;
    JovCenterTool::Company _company = JovCenterTool::Company::Jov;
    int _minSearchAttempts = 0;
    int _maxSearchResults = 2;
    std::vector<JovCenterTool::Language> _supportedLanguages = EnumValues<JovCenterTool::Language>();
    /// Scheme, host and port; {0} stands for the account.
    std::string _helpDeskOrigin = "https://{0}.helpdesk.example";
    std::string _jovTermsPageUrl{JovTermsPageUrl};
    std::string _velmarisTermsPageUrl{VelmarisTermsPageUrl};

    std::int64_t _userId = 0;
    std::string _username;
    JovCenterTool::Language _language = JovCenterTool::Language::EN_US;
};

} // namespace Bramblewick::JovCenterTool
