#pragma once

#include "engine/data/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Bramblewick::AsyncDialogueSystem {

class DialogueCharacterAsset;

/// Lines in playing order. The window and its slots copy what they show, so a dialogue need not outlive its playing.
struct Dialogue {
    /// How one slot of the window looks during one line.
    struct Character {
        enum class CharacterStatus { Hidden, Normal, Speaker };
        friend EnumTable DescribeEnum(CharacterStatus) { return {"Hidden", "Normal", "Speaker"}; }

        CharacterStatus _characterStatus = CharacterStatus::Hidden;
        /// Set in a data file, or loaded by `_characterReference` before the dialogue plays.
        std::shared_ptr<DialogueCharacterAsset> _character;
        /// The resource name of the character's asset.
        std::string _characterReference;
        /// An animator trigger or the name of an expression object, depending on the character's visuals.
        std::string _expression;

        static void Describe(Fields<Character>& fields);

        [[nodiscard]] bool IsHidden() const { return _characterStatus == CharacterStatus::Hidden; }
        [[nodiscard]] bool IsSpeaker() const { return _characterStatus == CharacterStatus::Speaker; }
    };

    struct DialogueLine {
        /// Shown when there is no translation. It may hold markup.
        std::string _localDialogueText;
        std::string _localizationKey;
        /// In the order of the window's slots.
        std::vector<Character> _characters;

        static void Describe(Fields<DialogueLine>& fields);
    };

    std::vector<DialogueLine> _dialogueLines;

    static void Describe(Fields<Dialogue>& fields);
};

using Character = Dialogue::Character;
using DialogueLine = Dialogue::DialogueLine;
using OptionalCharacter = std::optional<Character>;

} // namespace Bramblewick::AsyncDialogueSystem
