#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/SceneObject.h"
#include "ui/dialogue/Dialogue.h"

namespace Bramblewick::AsyncDialogueSystem {

class DialogueAsset : public Asset {
public:
    static void Describe(Fields<DialogueAsset>& fields);

    Dialogue _dialogue;
};

class DialogueCharacterAsset : public Asset {
public:
    static void Describe(Fields<DialogueCharacterAsset>& fields);

    /// Shown when there is no translation.
    std::string _characterName;
    std::string _localizedNameKey;
    /// Names the character in error messages.
    std::string _resourceName;
    /// A template with a `DialogueCharacterVisuals` on its root.
    Ref<SceneObject> _visuals;
};

/// How a window shows its text. Times are in seconds.
class DialogueSettingsAsset : public Asset {
public:
    static void Describe(Fields<DialogueSettingsAsset>& fields);

    /// Empties the text when the next line starts, ahead of the new-line clip.
    bool _clearTextOnLineDone = false;
    float _textDelayBeforePrint = 0;
    /// Types the text instead of showing it at once.
    bool _animateText = false;
    float _textPerCharDuration = 0.005f;
};

/// A project derives from this to translate lines and names. The base knows no key.
class DialogueLocalizationAsset : public Asset {
public:
    [[nodiscard]] virtual bool HasDialogueLocatization(const std::string& /*key*/) const { return false; }
    [[nodiscard]] virtual std::string LocalizeDialogue(const std::string& /*key*/) const { return {}; }
};

/// The translation of `key`, or `localText` when it is unknown or empty. `localization` may be null.
std::string LocalizedText(const std::shared_ptr<DialogueLocalizationAsset>& localization, const std::string& key,
                          const std::string& localText);

} // namespace Bramblewick::AsyncDialogueSystem
