/*
 * Strips markup from a UTF-8 text and records a style for each character that remains.
 * `ParseRichText` tries `ReadTag` at its present position: a tag changes the `StyleStack` and
 * vanishes, while other input is decoded and stored with the stack's current style. What does not
 * read as a tag stays in the text as written.
 */
#include "engine/render/text/RichText.h"

#include "engine/core/Text.h"

namespace Bramblewick {

namespace {

constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 20;

struct Tag {
    std::string Name;
    std::string Value;
    bool Closes = false;
    /// In bytes, with its brackets.
    std::size_t Length = 0;
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-';
}

/// Reads the tag that `text` starts with: `<name>`, `</name>`, `<name/>`, `<name=value>` or `<name key=value>`.
std::optional<Tag> ReadTag(std::string_view text) {
    // A tag has to end before the next `<` or line end, so a stray `<` costs at most a look ahead
    // and stays text.
    const std::size_t end = text.starts_with('<') ? text.find_first_of("<>\n", 1) : text.npos;
    if (end == text.npos || text[end] != '>') {
        return std::nullopt;
    }
    const bool closes = text[1] == '/';
    const std::string_view inside = text.substr(0, end).substr(closes ? 2 : 1);
    const std::string_view name(inside.begin(), std::ranges::find_if_not(inside, IsNameCharacter));
    const std::string rest = Text::TrimEnd(inside.substr(name.size()));
    const bool hasAttributes = rest.starts_with(' ') && rest.find('=') != rest.npos;
    const bool hasValue = rest.starts_with('=');
    // `<3>` and `<a@b>` fail here and stay visible. Any well-formed name passes, even one that
    // `Apply` ignores, so `<foo>` disappears without effect.
    if (name.empty() || !IsAsciiLetter(name[0]) ||
        !(rest.empty() || rest == "/" || rest == " /" || hasValue || hasAttributes)) {
        return std::nullopt;
    }
    // Quotes around a value are dropped: `<color="red">` gives `red`. The `key=value` form leaves
    // the value empty.
    return Tag{Text::ToLower(name), hasValue ? Text::Replace(rest.substr(1), "\"", "") : "", closes, end + 1};
}

/// Each kind of tag nests by itself, so that wrongly interleaved tags still close what they name.
class StyleStack {
public:
    explicit StyleStack(const TextStyle& base) : _base(base) {}

    CharacterStyle Current() const {
        // Bold and italic from the base style cannot be switched off by tags; for scale and colour
        // the innermost tag wins.
        return {_base.Bold || !_bold.empty(), _base.Italic || !_italic.empty(), _scales.empty() ? 1 : _scales.back(),
                _colors.empty() ? std::nullopt : _colors.back()};
    }

    void Apply(const Tag& tag) {
        if (tag.Name == "b") {
            Nest(_bold, tag, true);
        } else if (tag.Name == "i") {
            Nest(_italic, tag, true);
        } else if (tag.Name == "color") {
            const std::optional<Color> color = Color::Parse(tag.Value);
            // An unreadable value pushes the present one again. Otherwise its closing tag would
            // end the tag around it.
            Nest(_colors, tag, color ? color : Current().Tint);
        } else if (tag.Name == "size") {
            Nest(_scales, tag, ScaleFor(tag.Value).value_or(Current().Scale));
        }
    }

private:
    template <class T>
    static void Nest(std::vector<T>& stack, const Tag& tag, T value) {
        if (!tag.Closes) {
            stack.push_back(value);
        } else if (!stack.empty()) {
            stack.pop_back();
        }
    }

    // The result is relative to the base size: with a base of 20, both `30` and `150%` give 1.5.
    std::optional<float> ScaleFor(std::string_view value) const {
        const bool isPercentage = value.ends_with('%');
        const std::optional<float> number = Text::ParseFloat(value.substr(0, value.size() - (isPercentage ? 1 : 0)));
        // Written this way round, the test rejects NaN as well as zero and negative numbers.
        if (!number || !(*number > 0)) {
            return std::nullopt;
        }
        return std::clamp(*number / (isPercentage ? 100 : _base.Size), SmallestScale, LargestScale);
    }

    const TextStyle& _base;
    std::vector<bool> _bold;
    std::vector<bool> _italic;
    std::vector<std::optional<Color>> _colors;
    std::vector<float> _scales;
};

} // namespace

StyledText ParseRichText(std::string_view text, const TextStyle& style) {
    StyledText styled;
    StyleStack styles(style);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        if (const std::optional<Tag> tag = style.RichText ? ReadTag(rest) : std::nullopt) {
            styles.Apply(*tag);
            offset += tag->Length;
        } else if (rest.starts_with("\r\n")) {
            // Skips the CR alone; the next round takes the LF, so the pair counts as one
            // character.
            ++offset;
        } else {
            const char32_t character = Text::NextCodePoint(text, offset);
            // Both lists grow together, so one index serves a character and its style.
            styled.Characters.push_back(character == U'\r' ? U'\n' : character);
            styled.Styles.push_back(styles.Current());
        }
    }
    return styled;
}

} // namespace Bramblewick
