/*
 * Registers the data fields of the dialogue assets and chooses between a translated text and its
 * fallback.
 */
#include "ui/dialogue/DialogueAssets.h"

namespace Bramblewick::AsyncDialogueSystem {

void DialogueAsset::Describe(Fields<DialogueAsset>& fields) {
    fields.Add("_dialogue", &DialogueAsset::_dialogue);
}

void DialogueCharacterAsset::Describe(Fields<DialogueCharacterAsset>& fields) {
    fields.Add("_characterName", &DialogueCharacterAsset::_characterName)
        .Add("_localizedNameKey", &DialogueCharacterAsset::_localizedNameKey)
        .Add("_resourceName", &DialogueCharacterAsset::_resourceName)
        .Add("_visuals", &DialogueCharacterAsset::_visuals);
}

void DialogueSettingsAsset::Describe(Fields<DialogueSettingsAsset>& fields) {
    fields.Add("_clearTextOnLineDone", &DialogueSettingsAsset::_clearTextOnLineDone)
        .Add("_textDelayBeforePrint", &DialogueSettingsAsset::_textDelayBeforePrint)
        .Add("_animateText", &DialogueSettingsAsset::_animateText)
        .Add("_textPerCharDuration", &DialogueSettingsAsset::_textPerCharDuration);
}

// An empty translation counts as missing, so a key that is known but has no text yet still shows
// localText. With a null localization or an unknown key the translation stays empty, and the same
// last line picks the fallback.
std::string LocalizedText(const std::shared_ptr<DialogueLocalizationAsset>& localization, const std::string& key,
                          const std::string& localText) {
    // The null test comes first, so the asset is not touched when there is none; the result then
    // guards LocalizeDialogue too.
    const bool known = localization && localization->HasDialogueLocatization(key);
    const std::string translation = known ? localization->LocalizeDialogue(key) : std::string();
    return translation.empty() ? localText : translation;
}

} // namespace Bramblewick::AsyncDialogueSystem
