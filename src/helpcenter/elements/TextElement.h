#pragma once

#include "helpcenter/elements/BaseElement.h"

namespace Bramblewick::JovCenterTool {

/// Body text. Without a label it reads as empty and shows nothing.
class TextElement : public BaseElement {
public:
    static void Describe(Fields<TextElement>& fields);

    virtual std::string Text() const { return _textField ? _textField->Text() : ""; }
    virtual void SetText(std::string_view text);
    virtual Color TextColor() const { return _textField ? _textField->Tint() : Color(); }
    virtual void SetTextColor(Color color) { Tint(_textField, color); }
    /// Off shows markup as it stands.
    void SetRichText(bool richText);

    void ApplyTheme() override;

protected:
    Ref<Label> _textField;
};

class TitleElement : public TextElement {
public:
    void ApplyTheme() override;
};

} // namespace Bramblewick::JovCenterTool
