#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "helpcenter/localisation/Language.h"

#include <optional>
#include <vector>

namespace Bramblewick::JovCenterTool::Config {

class IColorConfig {
public:
    virtual ~IColorConfig() = default;
    virtual Color GetColor() const = 0;
};

class ITextConfig {
public:
    virtual ~ITextConfig() = default;
    virtual std::string GetText(Language language, Language fallbackLanguage, std::string_view fallbackKey) const = 0;
};

class IBackgroundColorConfig {
public:
    virtual ~IBackgroundColorConfig() = default;
    virtual Color GetBackgroundColor() const = 0;
};

class IMultipleParagraphConfig {
public:
    virtual ~IMultipleParagraphConfig() = default;
    virtual std::string GetParagraphText(int index, Language language, Language fallbackLanguage,
                                         std::string_view fallbackKey) const = 0;
};

/// A text in one culture.
struct LocalisationConfig {
    std::string language;
    std::string value;

    Language GetLanguage() const { return CultureName::GetLanguage(language); }

    static void Describe(Fields<LocalisationConfig>& fields);
};

/// A colour in a remote document.
class ColorConfig : public IColorConfig {
public:
    ColorConfig() = default;
    explicit ColorConfig(Color initial);

    static void Describe(Fields<ColorConfig>& fields);

    /// An HTML colour.
    std::string color;

    /// Grey when the text is no colour. The text is read only once.
    Color GetColor() const override;

private:
    mutable std::optional<Color> _parsedColor;
};

class EnableColorConfig : public ColorConfig {
public:
    EnableColorConfig() = default;
    EnableColorConfig(Color initial, bool isEnabled) : ColorConfig(initial), enabled(isEnabled) {}

    static void Describe(Fields<EnableColorConfig>& fields);

    bool enabled = false;
};

class TextConfig : public ColorConfig, public ITextConfig {
public:
    using ColorConfig::ColorConfig;

    static void Describe(Fields<TextConfig>& fields);

    std::vector<LocalisationConfig> localisation;

    /// The text in the language, else in the fallback language, else the built-in text of the key. Each gap is logged.
    std::string GetText(Language language, Language fallbackLanguage, std::string_view fallbackKey) const override;
};

class ButtonConfig : public TextConfig, public IBackgroundColorConfig {
public:
    ButtonConfig() = default;
    ButtonConfig(Color text, Color background);

    static void Describe(Fields<ButtonConfig>& fields);

    std::string backgroundColor;

    /// Read like `GetColor`.
    Color GetBackgroundColor() const override;

private:
    mutable std::optional<Color> _parsedBackgroundColor;
};

class MultipleParagraphsConfig : public ColorConfig, public IMultipleParagraphConfig {
public:
    using ColorConfig::ColorConfig;

    static void Describe(Fields<MultipleParagraphsConfig>& fields);

    std::vector<TextConfig> paragraphs;

    bool HasParagraph(int index) const { return index < std::ssize(paragraphs); }
    /// The built-in text of the key when there is no such paragraph.
    std::string GetParagraphText(int index, Language language, Language fallbackLanguage,
                                 std::string_view fallbackKey) const override;
};

} // namespace Bramblewick::JovCenterTool::Config
