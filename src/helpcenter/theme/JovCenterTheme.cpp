/*
 * Ties the theme's fields to the names used in its data and fills in missing fonts. Describe
 * registers every colour, size and font; OnLoaded looks up a default for each font that is still
 * null. Colours and sizes get no such treatment, as their defaults are the initialisers in the
 * class.
 */
#include "helpcenter/theme/JovCenterTheme.h"

#include "engine/data/Assets.h"

namespace Bramblewick::JovCenterTool {

// Each string is the key of its field, so a member can be renamed freely while its string must
// stay as the data has it. A new member needs its own entry here to be read from the data.
void JovCenterTheme::Describe(Fields<JovCenterTheme>& fields) {
    fields.Add("_genericElementBackgroundColor", &JovCenterTheme::_genericElementBackgroundColor)
        .Add("_genericElementForegroundColor", &JovCenterTheme::_genericElementForegroundColor)
        .Add("_genericButtonBackgroundColor", &JovCenterTheme::_genericButtonBackgroundColor)
        .Add("_genericButtonForegroundColor", &JovCenterTheme::_genericButtonForegroundColor)
        .Add("_categoryBackgroundColor", &JovCenterTheme::_categoryBackgroundColor)
        .Add("_categoryForegroundColor", &JovCenterTheme::_categoryForegroundColor)
        .Add("_articleBackgroundColor", &JovCenterTheme::_articleBackgroundColor)
        .Add("_articleForegroundColor", &JovCenterTheme::_articleForegroundColor)
        .Add("_titleBackgroundColor", &JovCenterTheme::_titleBackgroundColor)
        .Add("_titleForegroundColor", &JovCenterTheme::_titleForegroundColor)
        .Add("_textBackgroundColor", &JovCenterTheme::_textBackgroundColor)
        .Add("_textForegroundColor", &JovCenterTheme::_textForegroundColor)
        .Add("_logoBackgroundColor", &JovCenterTheme::_logoBackgroundColor)
        .Add("_logoForegroundColor", &JovCenterTheme::_logoForegroundColor)
        .Add("_navbarForegroundColor", &JovCenterTheme::_navbarForegroundColor)
        .Add("_navbarBackgroundColor", &JovCenterTheme::_navbarBackgroundColor)
        .Add("_preloaderLoadingBackgroundColor", &JovCenterTheme::_preloaderLoadingBackgroundColor)
        .Add("_preloaderLoadingForegroundColor", &JovCenterTheme::_preloaderLoadingForegroundColor)
        .Add("_preloaderErrorBackgroundColor", &JovCenterTheme::_preloaderErrorBackgroundColor)
        .Add("_preloaderErrorForegroundColor", &JovCenterTheme::_preloaderErrorForegroundColor)
        .Add("_searchBackgroundColor", &JovCenterTheme::_searchBackgroundColor)
        .Add("_searchInputBackgroundColor", &JovCenterTheme::_searchInputBackgroundColor)
        .Add("_searchInputForegroundColor", &JovCenterTheme::_searchInputForegroundColor)
        .Add("_searchButtonBackgroundColor", &JovCenterTheme::_searchButtonBackgroundColor)
        .Add("_searchButtonForegroundColor", &JovCenterTheme::_searchButtonForegroundColor)
        .Add("_overlayBackgroundColor", &JovCenterTheme::_overlayBackgroundColor)
        .Add("_titleFontSize", &JovCenterTheme::_titleFontSize)
        .Add("_bodyFontSize", &JovCenterTheme::_bodyFontSize)
        .Add("_buttonFontSize", &JovCenterTheme::_buttonFontSize)
        .Add("_titleFont", &JovCenterTheme::_titleFont)
        .Add("_bodyFont", &JovCenterTheme::_bodyFont);
}

// Needs the described fields to be filled in already: run before them, it would take a theme's own
// font for a missing one and look up the default.
void JovCenterTheme::OnLoaded() {
    if (!_titleFont) {
        // The path comes out as "JovCenterDefault/Fonts/JOV-Medium", without an extension.
        _titleFont = Assets::Find<FontAsset>(fmt::format("{0}/{1}", DefaultFontsFolder, TitleFontFileName));
    }
    // Checked apart from the title font, so a theme may set one and take the default for the
    // other.
    if (!_bodyFont) {
        _bodyFont = Assets::Find<FontAsset>(fmt::format("{0}/{1}", DefaultFontsFolder, BodyFontFileName));
    }
}

} // namespace Bramblewick::JovCenterTool
