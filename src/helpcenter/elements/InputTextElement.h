/*
 * Declares a themed text field that reads as empty when it has no input behind it.
 */
#pragma once

#include "engine/ui/controls/TextInput.h"
#include "helpcenter/elements/BaseElement.h"

namespace Bramblewick::JovCenterTool {

class InputTextElement : public BaseElement {
public:
    static void Describe(Fields<InputTextElement>& fields);

    virtual std::string Text() const { return _inputField ? _inputField->Text() : ""; }
    /// A real change raises the field's event.
    virtual void SetText(std::string_view text);
    const Ref<TextInput>& InputField() const { return _inputField; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    void ApplyTheme() override;

protected:
    // Typed text and placeholder share one theme colour, so the half alpha is what tells them
    // apart.
    static constexpr float PlaceholderAlpha = 0.5f;

private:
    Ref<TextInput> _inputField;
};

} // namespace Bramblewick::JovCenterTool
