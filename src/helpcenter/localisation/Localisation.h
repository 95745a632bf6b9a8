#pragma once

#include "engine/core/Event.h"
#include "helpcenter/localisation/Language.h"

#include <map>
#include <string>
#include <string_view>

namespace Bramblewick::JovCenterTool {
class LocalisedString;
}

/// The center's own texts. Until a language is set, the first reading sets the device's.
namespace Bramblewick::JovCenterTool::Localisation {

using Lookup = std::map<std::string, std::string, std::less<>>;
using OnLocalisationChangedEvent = Event<Language>;

inline constexpr std::string_view DefaultLocalisationFolder = "JovCenterDefault/Localisation";
inline constexpr std::string_view NativeLocalisationKeySeparator = ":";
inline constexpr std::string_view NativeLocalisationKeyPrefix = "NATIVE_KEY:";
inline constexpr std::string_view LineBreak = "{BR}";
inline constexpr const char* NameKey = "name";

OnLocalisationChangedEvent& OnLocalisationChanged();

/// When the language's file is missing, empty or malformed, the previous texts stay.
void SetLanguage(Language language);
void SetSystemLanguageIfNone();
/// English for a device whose language the center does not speak.
Language GetLanguageFromSystem();
/// The English name of the device's language, as `Device::LanguageName` gives it.
std::string GetSystemLanguageName();
Language GetCurrentLanguage();
std::string GetCurrentCultureName();
/// The first language whose culture name begins with the text; English when there is none.
Language ToLanguage(std::string_view culture);

/// The key itself when it has no text.
std::string GetString(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallbackKey);
std::string GetUpperCaseString(std::string_view key);
bool ContainsKey(std::string_view key);
/// Empty when the key has no text.
std::string GetNativeString(std::string_view nativeKey);
Lookup GetNativeLookupDictionary();
/// Sets no language.
const Lookup& GetLookupDictionary();

/// The label gets its text again with every change of language.
void RegisterForUpdates(const Ref<LocalisedString>& label);
/// Forgets the listeners, labels and texts, and that a language was set.
void Dispose();

} // namespace Bramblewick::JovCenterTool::Localisation
