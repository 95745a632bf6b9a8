#pragma once

#include "engine/data/EnumTable.h"

#include <array>
#include <string>
#include <string_view>

namespace Bramblewick::JovCenterTool {

enum class Language { EN_US, PT_BR, ES, NO, DE, FR, DA, SV, TR, IT, NL, RU, PL, FI, EL };

inline EnumTable DescribeEnum(Language) {
    return {"EN_US", "PT_BR", "ES", "NO", "DE", "FR", "DA", "SV", "TR", "IT", "NL", "RU", "PL", "FI", "EL"};
}

namespace CultureName {

/// In the order of `Language`.
inline constexpr std::array<std::string_view, 15> LanguageCultureNames{
    "en-us", "pt-br", "es", "no", "de", "fr", "da", "sv", "tr", "it", "nl", "ru", "pl", "fi", "el"};

std::string GetCultureName(Language language);
/// The first language whose culture name begins the text, in any case; English when there is none.
Language GetLanguage(std::string_view culture);

} // namespace CultureName

} // namespace Bramblewick::JovCenterTool
