#pragma once

#include "engine/ui/Label.h"

namespace Bramblewick::JovCenterTool {

/// Keeps its object's label showing the text of a key in the current language.
class LocalisedString : public Component {
public:
    static void Describe(Fields<LocalisedString>& fields);

    std::string Key;

    void UpdateText();
    std::string GetText() const;
    /// Shows the text without any ">", and in capitals unless that is switched off or the language is Greek.
    void SetText(std::string_view text);

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateText(); }
    void OnStart() override;

private:
    bool _caps = true;
    Ref<Label> _text;
};

} // namespace Bramblewick::JovCenterTool
