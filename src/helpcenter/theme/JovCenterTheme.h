/*
 * Holds the look of the help center as data: background and foreground colours, three font sizes
 * and two fonts. The initialisers give a complete set of colours and sizes, which the described
 * fields can replace, and OnLoaded looks for a font where one was left null. Elements such as
 * SearchElement read the values through const getters in ApplyTheme, so a later change reaches
 * them only when that runs again.
 */
#pragma once

#include "helpcenter/theme/FontAsset.h"
#include "ui/navigation/toolkit/JovPalette.h"

namespace Bramblewick::JovCenterTool {

namespace JovPalette = Jov::Core::Utils::JovPalette;

/// The colours, fonts and font sizes that every element takes when it starts. A colour tints its element's sprite, so
/// white shows the art as it was drawn.
class JovCenterTheme : public Asset {
public:
    static constexpr std::string_view ThemeFolder = "Themes";
    // The extension is a constant of its own, so this name is without it.
    static constexpr std::string_view ThemeAssetName = "JovCenterTheme_v1";
    static constexpr std::string_view ThemeAssetExtension = ".asset";
    // OnLoaded puts a slash and a font name after it, so it ends without one.
    static constexpr std::string_view DefaultFontsFolder = "JovCenterDefault/Fonts";
    static constexpr std::string_view TitleFontFileName = "JOV-Medium";
    static constexpr std::string_view BodyFontFileName = "GothamRnd-Bold";

    static void Describe(Fields<JovCenterTheme>& fields);

    // The colours are returned by value, so what a caller does with its copy leaves the theme as
    // it was.
    Color GenericElementBackgroundColor() const { return _genericElementBackgroundColor; }
    Color GenericElementForegroundColor() const { return _genericElementForegroundColor; }
    Color GenericButtonBackgroundColor() const { return _genericButtonBackgroundColor; }
    Color GenericButtonForegroundColor() const { return _genericButtonForegroundColor; }
    Color CategoryBackgroundColor() const { return _categoryBackgroundColor; }
    Color CategoryForegroundColor() const { return _categoryForegroundColor; }
    Color ArticleBackgroundColor() const { return _articleBackgroundColor; }
    Color ArticleForegroundColor() const { return _articleForegroundColor; }
    Color TitleBackgroundColor() const { return _titleBackgroundColor; }
    Color TitleForegroundColor() const { return _titleForegroundColor; }
    // RatingElement paints its own background with this too.
    Color TextBackgroundColor() const { return _textBackgroundColor; }
    Color TextForegroundColor() const { return _textForegroundColor; }
    Color LogoBackgroundColor() const { return _logoBackgroundColor; }
    Color LogoForegroundColor() const { return _logoForegroundColor; }
    Color NavbarForegroundColor() const { return _navbarForegroundColor; }
    Color NavbarBackgroundColor() const { return _navbarBackgroundColor; }
    // The preloader has one pair for loading and one for errors.
    Color PreloaderLoadingBackgroundColor() const { return _preloaderLoadingBackgroundColor; }
    Color PreloaderLoadingForegroundColor() const { return _preloaderLoadingForegroundColor; }
    Color PreloaderErrorBackgroundColor() const { return _preloaderErrorBackgroundColor; }
    Color PreloaderErrorForegroundColor() const { return _preloaderErrorForegroundColor; }
    // Belongs to the search element as a whole; its input and its button have images of their own,
    // tinted by their own background colours.
    Color SearchBackgroundColor() const { return _searchBackgroundColor; }
    Color SearchInputBackgroundColor() const { return _searchInputBackgroundColor; }
    // Serves the typed text and, with another alpha, the placeholder, which has no colour of its
    // own here.
    Color SearchInputForegroundColor() const { return _searchInputForegroundColor; }
    Color SearchButtonBackgroundColor() const { return _searchButtonBackgroundColor; }
    Color SearchButtonForegroundColor() const { return _searchButtonForegroundColor; }
    Color OverlayBackgroundColor() const { return _overlayBackgroundColor; }
    int TitleFontSize() const { return _titleFontSize; }
    int BodyFontSize() const { return _bodyFontSize; }
    int ButtonFontSize() const { return _buttonFontSize; }
    /// Null when neither the theme nor the default fonts' folder has one.
    const FontPtr& TitleFont() const { return _titleFont; }
    // Null under the same condition as the title font. It refers to the theme's own pointer, so
    // whoever keeps the font beyond the theme's life must copy it.
    const FontPtr& BodyFont() const { return _bodyFont; }

protected:
    void OnLoaded() override;

private:
    Color _genericElementBackgroundColor = JovPalette::LightBlue;
    Color _genericElementForegroundColor = JovPalette::DarkBlue;
    Color _genericButtonBackgroundColor = JovPalette::White;
    Color _genericButtonForegroundColor = JovPalette::DarkBlue;
    Color _categoryBackgroundColor = JovPalette::DarkBlue;
    Color _categoryForegroundColor = JovPalette::White;
    Color _articleBackgroundColor = JovPalette::LightBlue;
    Color _articleForegroundColor = JovPalette::DarkBlue;
    Color _titleBackgroundColor = JovPalette::DarkBlue;
    Color _titleForegroundColor = JovPalette::Pink;
    Color _textBackgroundColor = JovPalette::SuperLightBlue;
    Color _textForegroundColor = JovPalette::DarkBlue;
    Color _logoBackgroundColor = JovPalette::DarkBlue;
    Color _logoForegroundColor = JovPalette::LightBlue;
    Color _navbarForegroundColor = JovPalette::LightBlue;
    Color _navbarBackgroundColor = JovPalette::DarkBlue;
    Color _preloaderLoadingBackgroundColor = JovPalette::DarkBlue;
    Color _preloaderLoadingForegroundColor = JovPalette::LightBlue;
    // By default the error pair has another background than the loading pair, so a failure can be
    // told from a wait by colour alone.
    Color _preloaderErrorBackgroundColor = JovPalette::FireOrange;
    Color _preloaderErrorForegroundColor = JovPalette::DarkBlue;
    Color _searchBackgroundColor = JovPalette::DarkBlue;
    Color _searchInputBackgroundColor = JovPalette::White;
    Color _searchInputForegroundColor = JovPalette::DarkBlue;
    Color _searchButtonBackgroundColor = JovPalette::White;
    Color _searchButtonForegroundColor = JovPalette::DarkBlue;
    Color _overlayBackgroundColor = JovPalette::DarkBlue;
    // The sizes are kept apart from the fonts, so replacing a font leaves them unchanged.
    int _titleFontSize = 46;
    int _bodyFontSize = 40;
    int _buttonFontSize = 46;
    // Starts null, which is how OnLoaded knows that the data named no font.
    FontPtr _titleFont;
    FontPtr _bodyFont;
};

} // namespace Bramblewick::JovCenterTool
