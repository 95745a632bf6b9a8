#pragma once

#include "ui/dialogue/DialogueAssets.h"
#include "ui/dialogue/DialogueController.h"

namespace Bramblewick::Samples {

/// Plays one dialogue shortly after it starts. The dialogue must hold its characters' assets, and the controller's
/// object must be active.
class ExempleScript : public Component {
public:
    static void Describe(Fields<ExempleScript>& fields);

protected:
    void OnStart() override { StartRoutine(Play()); }

private:
    Routine Play();

    Ref<AsyncDialogueSystem::DialogueController> dialogueController;
    std::shared_ptr<AsyncDialogueSystem::DialogueAsset> dialogue;
};

} // namespace Bramblewick::Samples
