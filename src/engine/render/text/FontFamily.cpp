/*
 * Finds installed fonts through fontconfig and picks, character by character, one that can show
 * it. `Get` keeps one family per name and weight; a family holds fontconfig's sorted candidates,
 * filters them once and opens a font file when `FontAt` first needs it. Coverage is read from
 * fontconfig's patterns, so searching for a character opens no files that are passed over.
 */
#include "engine/render/text/FontFamily.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace Bramblewick {

namespace {

constexpr const char* GameFont = "Comfortaa";

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Cannot start the font rasteriser");
    }
    return library;
}

// `Families` is declared last and thus destroyed first, because its fonts still need the FreeType
// library.
struct InstalledFonts {
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_Library)> Library{StartFreeType(), &FT_Done_FreeType};
    std::unique_ptr<FcConfig, void (*)(FcConfig*)> Config{FcInitLoadConfigAndFonts(), &FcConfigDestroy};
    std::map<std::pair<std::string, bool>, FontFamily> Families;

    // The caller owns the result; `FontFamily` takes it over.
    FcFontSet* Candidates(const std::string& name, bool bold) const {
        const std::unique_ptr<FcPattern, void (*)(FcPattern*)> wish(FcPatternCreate(), &FcPatternDestroy);
        FcPatternAddString(wish.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.empty() ? GameFont : name.c_str()));
        FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        // Fontconfig expects both substitutions, in this order, before it matches.
        FcConfigSubstitute(Config.get(), wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result = FcResultMatch;
        // `FcTrue` trims fonts that add no characters to those before them.
        return FcFontSort(Config.get(), wish.get(), FcTrue, nullptr, &result);
    }
};

bool Flag(const FcPattern* font, const char* name) {
    // Stays false when the pattern lacks the property.
    FcBool value = FcFalse;
    FcPatternGetBool(font, name, 0, &value);
    return value;
}

bool Covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

FontFamily& FontFamily::Get(const std::string& name, bool bold) {
    static InstalledFonts installed;
    const std::pair key(name, bold);
    if (const auto known = installed.Families.find(key); known != installed.Families.end()) {
        return known->second;
    }
    // The map never moves its entries, so references given out stay valid. If the constructor
    // throws, nothing is stored and the next call tries again.
    return installed.Families.try_emplace(key, *installed.Library, installed.Candidates(name, bold)).first->second;
}

FontFamily::FontFamily(FT_LibraryRec_& library, FcFontSet* candidates)
    : _library(library), _candidates(candidates, &FcFontSetDestroy) {
    for (int i = 0; candidates && i < candidates->nfont; ++i) {
        // `Font` draws from outlines in a single tint, so bitmap and colour fonts are left out.
        if (Flag(candidates->fonts[i], FC_OUTLINE) && !Flag(candidates->fonts[i], FC_COLOR)) {
            _usable.push_back(i);
        }
    }
    // From here on `_usable` has at least one entry, which `Primary` relies on.
    if (_usable.empty()) {
        throw std::runtime_error("No font is installed");
    }
    _fonts.resize(_usable.size());
}

Font& FontFamily::FontFor(char32_t character) {
    for (std::size_t i = 0; i < _usable.size(); ++i) {
        if (Covers(_candidates->fonts[_usable[i]], character)) {
            return FontAt(i);
        }
    }
    return Primary();
}

Font& FontFamily::FontAt(std::size_t index) {
    if (!_fonts[index]) {
        const FcPattern* font = _candidates->fonts[_usable[index]];
        FcChar8* file = nullptr;
        int faceIndex = 0;
        // The pattern keeps ownership of the string, so it is not freed here.
        FcPatternGetString(font, FC_FILE, 0, &file);
        FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
        _fonts[index] = std::make_unique<Font>(_library, file ? reinterpret_cast<const char*>(file) : "", faceIndex);
    }
    return *_fonts[index];
}

} // namespace Bramblewick
