/*
 * Translates between languages and culture names, using the enum's value as the index into the
 * name table.
 */
#include "helpcenter/localisation/Language.h"

#include "engine/core/Text.h"

namespace Bramblewick::JovCenterTool::CultureName {

std::string GetCultureName(Language language) {
    return std::string(LanguageCultureNames.at(static_cast<std::size_t>(language)));
}

Language GetLanguage(std::string_view culture) {
    std::string name = Text::ToLower(culture);
    // The table knows Norwegian as "no", so "nb-NO" becomes "no-no" and matches.
    if (name.starts_with("nb")) {
        name = Text::Replace(name, "nb", "no");
    }
    for (const Language language : EnumValues<Language>()) {
        // The whole table name must match: "de-at" gives DE, but "pt-pt" lacks "pt-br" and ends as
        // English.
        if (name.starts_with(GetCultureName(language))) {
            return language;
        }
    }
    return Language::EN_US;
}

} // namespace Bramblewick::JovCenterTool::CultureName
