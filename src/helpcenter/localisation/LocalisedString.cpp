/*
 * Writes the text for Key into a label when the component is enabled and when it starts. OnStart
 * also registers the component, after which Localisation calls SetText at each change of language.
 */
#include "helpcenter/localisation/LocalisedString.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool {

void LocalisedString::Describe(Fields<LocalisedString>& fields) {
    fields.Add("Key", &LocalisedString::Key)
        .Add("_caps", &LocalisedString::_caps)
        .Add("_text", &LocalisedString::_text);
}

void LocalisedString::OnCreated() {
    // A label assigned through the described fields is kept; the object's own is looked up only
    // without one.
    if (!_text) {
        _text = Object().Get<Label>();
    }
}

void LocalisedString::OnStart() {
    Localisation::RegisterForUpdates(this);
    UpdateText();
}

void LocalisedString::UpdateText() {
    SetText(Localisation::GetString(Key));
}

std::string LocalisedString::GetText() const {
    return _text ? _text->Text() : "";
}

void LocalisedString::SetText(std::string_view text) {
    if (!_text) {
        return;
    }
    // A backslash followed by "n" becomes a real line break before capitals are applied;
    // afterwards it would read "\N" and no longer match.
    const std::string plain = Text::Replace(Text::Replace(text, "\\n", "\n"), ">", "");
    // Greek capitals drop their accents, which plain upper-casing would keep.
    const bool capitals = _caps && Localisation::GetCurrentLanguage() != Language::EL;
    _text->SetText(capitals ? Text::ToUpper(plain) : plain);
}

} // namespace Bramblewick::JovCenterTool
