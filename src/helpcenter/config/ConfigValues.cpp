/*
 * Turns the colours, texts and paragraphs of a document into values that can be shown. Each
 * `Describe` names the fields for the reader, and the getters interpret the raw strings later, on
 * request. Colours are parsed at the first request and kept, whereas a text is searched for anew
 * on each call. Bad input leads to a substitute: grey for a colour, a chain of fallbacks for a
 * text.
 */
#include "helpcenter/config/ConfigValues.h"

#include "engine/core/Log.h"
#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool::Config {

namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

// A failed parse fills `parsed` too, so a bad text costs one attempt and stays grey. Nothing here
// empties the cache, so the string has to be final before the first call.
Color ParseOnce(const std::string& text, std::optional<Color>& parsed) {
    if (!parsed) {
        parsed = Color::Parse(text).value_or(Grey);
    }
    return *parsed;
}

} // namespace

void LocalisationConfig::Describe(Fields<LocalisationConfig>& fields) {
    fields.Add("language", &LocalisationConfig::language).Add("value", &LocalisationConfig::value);
}

ColorConfig::ColorConfig(Color initial) : color("#" + initial.ToHexRgb()) {}

void ColorConfig::Describe(Fields<ColorConfig>& fields) {
    fields.Add("color", &ColorConfig::color);
}

Color ColorConfig::GetColor() const {
    return ParseOnce(color, _parsedColor);
}

void EnableColorConfig::Describe(Fields<EnableColorConfig>& fields) {
    fields.Inherit<ColorConfig>().Add("enabled", &EnableColorConfig::enabled);
}

void TextConfig::Describe(Fields<TextConfig>& fields) {
    fields.Inherit<ColorConfig>().Add("localisation", &TextConfig::localisation);
}

std::string TextConfig::GetText(Language language, Language fallbackLanguage, std::string_view fallbackKey) const {
    std::string text;
    std::string fallbackText;
    // One pass serves both languages: the first entry in the wanted one ends the search, and a
    // fallback met before it is only remembered. If both languages are the same, `fallbackText`
    // stays empty.
    for (const LocalisationConfig& entry : localisation) {
        if (entry.GetLanguage() == language) {
            text = entry.value;
            break;
        }
        if (entry.GetLanguage() == fallbackLanguage) {
            fallbackText = entry.value;
        }
    }
    if (text.empty()) {
        Log::Warning("Localisation for {0} not found. Falling back to {1}", EnumName(language),
                     EnumName(fallbackLanguage));
        text = fallbackText;
    }
    // An empty key skips this step, so the result can be an empty string.
    if (text.empty() && !fallbackKey.empty()) {
        Log::Warning("Localisation for {0} not found. Falling back to built-in localisation with key: {1}",
                     EnumName(fallbackLanguage), fallbackKey);
        text = Localisation::GetString(fallbackKey);
    }
    if (text.empty()) {
        Log::Error("All localisation fallbacks failed!");
    }
    return text;
}

ButtonConfig::ButtonConfig(Color text, Color background)
    : TextConfig(text), backgroundColor("#" + background.ToHexRgb()) {}

void ButtonConfig::Describe(Fields<ButtonConfig>& fields) {
    fields.Inherit<TextConfig>().Add("backgroundColor", &ButtonConfig::backgroundColor);
}

Color ButtonConfig::GetBackgroundColor() const {
    return ParseOnce(backgroundColor, _parsedBackgroundColor);
}

void MultipleParagraphsConfig::Describe(Fields<MultipleParagraphsConfig>& fields) {
    fields.Inherit<ColorConfig>().Add("paragraphs", &MultipleParagraphsConfig::paragraphs);
}

std::string MultipleParagraphsConfig::GetParagraphText(int index, Language language, Language fallbackLanguage,
                                                       std::string_view fallbackKey) const {
    // `HasParagraph` checks the upper bound alone, so negative indexes are refused here. With two
    // paragraphs, 0 and 1 reach the vector while -1 and 2 give the built-in text.
    if (index < 0 || !HasParagraph(index)) {
        return Localisation::GetString(fallbackKey);
    }
    return paragraphs[index].GetText(language, fallbackLanguage, fallbackKey);
}

} // namespace Bramblewick::JovCenterTool::Config
