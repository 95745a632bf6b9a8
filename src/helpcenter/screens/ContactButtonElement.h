#pragma once

#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

/// Opens a mail to the support, headed by the facts that they need about the player's game.
class ContactButtonElement : public ButtonElement {
public:
    static constexpr char SpaceSeparator = ' ';
    static constexpr char NewLineSeparator = '\n';

    /// Gives the text as it is: line feeds survive in a mail link.
    static std::string ReplaceNewLineWithSpace(std::string text) { return text; }

    void OpenEmail();

    void ApplyTheme() override;

protected:
    /// The button writes its label itself, and again whenever the language changes while it is shown.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnElementStart() override { OnClick().Add(this, &ContactButtonElement::OpenEmail); }

private:
    void ShowLabel();
};

} // namespace Bramblewick::JovCenterTool
