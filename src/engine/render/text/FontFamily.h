#pragma once

#include "engine/render/text/Font.h"

struct _FcFontSet;

namespace Bramblewick {

/// An installed font in one weight, followed by the fonts that stand in for the glyphs it lacks.
/// Installed fonts are no state of the game, so families and their glyphs live as long as the process.
class FontFamily {
public:
    /// The empty name is the game's own font; an unknown one gives the nearest match. Throws when no font is installed.
    static FontFamily& Get(const std::string& name, bool bold);

    /// Use `Get`. Takes over the candidates, best first.
    FontFamily(FT_LibraryRec_& library, _FcFontSet* candidates);

    Font& Primary() { return FontAt(0); }

    /// The first font that has the character; the primary one when none has.
    Font& FontFor(char32_t character);

private:
    Font& FontAt(std::size_t index);

    FT_LibraryRec_& _library;
    std::unique_ptr<_FcFontSet, void (*)(_FcFontSet*)> _candidates;
    std::vector<int> _usable;
    std::vector<std::unique_ptr<Font>> _fonts;
};

} // namespace Bramblewick
