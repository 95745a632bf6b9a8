#include "ui/onboarding/steps/SequenceTypeDialogue.h"

#include "engine/data/AssetRequest.h"
#include "ui/dialogue/DialogueController.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using namespace AsyncDialogueSystem;
using Cast = std::vector<std::shared_ptr<DialogueCharacterAsset>>;

std::vector<Character*> ShownCharacters(Dialogue& dialogue) {
    std::vector<Character*> shown;
    for (DialogueLine& line : dialogue._dialogueLines) {
        for (Character& character : line._characters) {
            if (!character.IsHidden()) {
                shown.push_back(&character);
            }
        }
    }
    return shown;
}

std::shared_ptr<DialogueCharacterAsset> FindInCast(const Cast& cast, const std::string& reference) {
    for (const auto& asset : cast) {
        if (!asset) {
            throw std::runtime_error(fmt::format("The dialogue character \"{0}\" could not be loaded", reference));
        }
        if (asset->Name() == reference) {
            return asset;
        }
    }
    return nullptr;
}

Async<Dialogue> WithCharactersLoaded(Dialogue dialogue) {
    std::vector<std::string> references;
    Cast cast;
    for (const Character* character : ShownCharacters(dialogue)) {
        if (std::ranges::count(references, character->_characterReference) == 0) {
            references.push_back(character->_characterReference);
            cast.push_back(co_await Assets::Request<DialogueCharacterAsset>(references.back()));
        }
    }
    for (Character* character : ShownCharacters(dialogue)) {
        character->_character = FindInCast(cast, character->_characterReference);
    }
    co_return dialogue;
}

} // namespace

void SequenceTypeDialogue::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("Dialogue", &Settings::Dialogue).Add("CutsceneBorders", &Settings::CutsceneBorders);
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the action's sequence awaits this call.
Async<bool> SequenceTypeDialogue::Behaviour(Action& action) {
    const Ref<DialogueController> controller = AsyncNavigation::GetView<DialogueController>();
    try {
        const Dialogue dialogue = co_await WithCharactersLoaded(action.GetSettings<Settings>().Dialogue);
        co_await controller->PrepareDialogue(dialogue);
        controller->Object().SetActive(true);
        co_await controller->PlayDialogueFlow(dialogue);
    } catch (...) {
        const std::string failure = MessageOf(std::current_exception());
        Log::Error(failure);
        throw std::runtime_error("Exception: " + failure);
    }
    controller->Object().SetActive(false);
    co_return true;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
