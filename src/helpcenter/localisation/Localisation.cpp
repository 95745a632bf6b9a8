/*
 * Holds the overlay's current language, its texts, the labels to refresh and the change event in
 * one shared State. SetLanguage loads the language's file, rewrites the registered labels and then
 * tells the listeners. Lookups by key go through Find, which first makes sure that a language is
 * set. Dispose empties the state, so the next such lookup loads the device's language again.
 */
#include "helpcenter/localisation/Localisation.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/data/AssetFiles.h"
#include "engine/platform/Device.h"
#include "helpcenter/localisation/LocalisedString.h"
#include "helpcenter/localisation/TextFile.h"

namespace Bramblewick::JovCenterTool::Localisation {

namespace {

// _language counts as chosen only while _hasLanguageSet is true; before that its English value is
// a mere default.
struct State {
    OnLocalisationChangedEvent Changed;
    std::vector<Ref<LocalisedString>> _localisedStrings;
    Lookup _lookUp;
    bool _hasLanguageSet = false;
    Language _language = Language::EN_US;
};

struct SystemLanguage {
    std::string_view Code;
    Language Spoken;
};

// Several codes may share a language: "no", "nb" and "nn" all give NO. The code "pt" gets the
// Brazilian texts.
constexpr SystemLanguage SystemLanguages[] = {
    {"da", Language::DA}, {"nl", Language::NL}, {"en", Language::EN_US}, {"fi", Language::FI}, {"fr", Language::FR},
    {"de", Language::DE}, {"el", Language::EL}, {"it", Language::IT},    {"no", Language::NO}, {"nb", Language::NO},
    {"nn", Language::NO}, {"pl", Language::PL}, {"pt", Language::PT_BR}, {"ru", Language::RU}, {"es", Language::ES},
    {"sv", Language::SV}, {"tr", Language::TR},
};

const SystemLanguage* FindSystemLanguage() {
    return Lists::Find(SystemLanguages, Device::Facts().Language, &SystemLanguage::Code);
}

// A broken file must not stop the overlay from opening: the terms popup stands between the player and the game.
void LoadXml() {
    State& state = Service<State>();
    // For DA the full path becomes "data/JovCenterDefault/Localisation/da.xml".
    const std::string resource =
        fmt::format("{0}/{1}", DefaultLocalisationFolder, CultureName::GetCultureName(state._language));
    const std::string path = "data/" + resource + ".xml";
    try {
        const std::string xml = AssetFiles::Find(path) ? AssetFiles::ReadText(path) : "";
        if (!xml.empty()) {
            // The assignment happens after the whole file has been parsed, so a DataError halfway
            // through leaves the old texts whole.
            state._lookUp = ParseTextFile(xml);
        }
    } catch (const DataError& error) {
        Log::Exception(error.In(path));
    }
}

void UpdateUI() {
    // The loop walks a copy, so a label registered while texts are being set cannot invalidate the
    // iteration. Empty references are skipped but stay in the list until Dispose.
    for (const Ref<LocalisedString>& label : std::vector(Service<State>()._localisedStrings)) {
        if (label) {
            const std::string text = GetString(label->Key);
            // GetString already returns the key for a missing text, so this catches an entry that
            // exists with an empty text: the label then shows its key.
            label->SetText(text.empty() ? label->Key : text);
        }
    }
}

std::optional<std::string> Find(std::string_view key) {
    // This must come before the search, because the first call may fill the dictionary. The text
    // is returned as a copy and so outlives a later change of language.
    SetSystemLanguageIfNone();
    const Lookup& lookUp = GetLookupDictionary();
    const auto entry = lookUp.find(key);
    return entry == lookUp.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace

OnLocalisationChangedEvent& OnLocalisationChanged() {
    return Service<State>().Changed;
}

void SetLanguage(Language language) {
    State& state = Service<State>();
    // Both tests are needed: a first SetLanguage(EN_US) equals the default _language but must
    // still load the file.
    if (state._hasLanguageSet && state._language == language) {
        return;
    }
    // Set before UpdateUI, whose lookups call SetSystemLanguageIfNone. With the flag still false,
    // they would enter SetLanguage again from inside this call.
    state._hasLanguageSet = true;
    state._language = language;
    LoadXml();
    UpdateUI();
    // Raised last, so that listeners already find the new texts and labels.
    state.Changed.Raise(language);
}

void SetSystemLanguageIfNone() {
    if (!Service<State>()._hasLanguageSet) {
        SetLanguage(GetLanguageFromSystem());
    }
}

Language GetLanguageFromSystem() {
    const SystemLanguage* language = FindSystemLanguage();
    return language ? language->Spoken : Language::EN_US;
}

std::string GetSystemLanguageName() {
    return std::string(Device::LanguageName(Device::Facts().Language));
}

Language GetCurrentLanguage() {
    SetSystemLanguageIfNone();
    return Service<State>()._language;
}

std::string GetCurrentCultureName() {
    return CultureName::GetCultureName(GetCurrentLanguage());
}

Language ToLanguage(std::string_view culture) {
    const std::string start = Text::ToLower(culture);
    for (const Language language : EnumValues<Language>()) {
        // The test runs the other way round from CultureName::GetLanguage: here the table's name
        // must begin with the argument. "pt" gives PT_BR, while "de-at" is longer than "de" and
        // falls back to English. An empty text begins every name and gives the first, EN_US.
        if (CultureName::GetCultureName(language).starts_with(start)) {
            return language;
        }
    }
    return Language::EN_US;
}

std::string GetString(std::string_view key) {
    const std::optional<std::string> text = Find(key);
    // An empty key gives an empty text, though the lookup above has still set a language if there
    // was none.
    return key.empty() ? "" : text.value_or(std::string(key));
}

std::string GetString(std::string_view key, std::string_view fallbackKey) {
    // An empty key does not lead to the fallback but gives an empty text. When neither key has a
    // text, the fallback key itself is returned.
    return GetString(key.empty() || ContainsKey(key) ? key : fallbackKey);
}

std::string GetUpperCaseString(std::string_view key) {
    return Text::ToUpper(GetString(key));
}

bool ContainsKey(std::string_view key) {
    return !key.empty() && Find(key);
}

std::string GetNativeString(std::string_view nativeKey) {
    SetSystemLanguageIfNone();
    if (nativeKey.empty()) {
        return "";
    }
    // A key that already contains ":" is looked up as it stands; "title" is looked up as
    // "NATIVE_KEY:title".
    const bool hasPrefix = Text::Contains(nativeKey, NativeLocalisationKeySeparator);
    return Find(std::string(hasPrefix ? "" : NativeLocalisationKeyPrefix).append(nativeKey)).value_or("");
}

Lookup GetNativeLookupDictionary() {
    SetSystemLanguageIfNone();
    // Works on a copy, since the erasing below must not touch the shared texts.
    Lookup native = GetLookupDictionary();
    std::erase_if(native, [](const auto& entry) { return !Text::Contains(entry.first, NativeLocalisationKeyPrefix); });
    return native;
}

const Lookup& GetLookupDictionary() {
    return Service<State>()._lookUp;
}

void RegisterForUpdates(const Ref<LocalisedString>& label) {
    Service<State>()._localisedStrings.push_back(label);
}

void Dispose() {
    State& state = Service<State>();
    state.Changed.Clear();
    state._localisedStrings.clear();
    state._lookUp.clear();
    // _language keeps its old value, but with the flag down even SetLanguage with that same
    // language loads the file again.
    state._hasLanguageSet = false;
}

} // namespace Bramblewick::JovCenterTool::Localisation
