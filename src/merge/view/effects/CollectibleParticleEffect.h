#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/BoardUpdate.h"

namespace Bramblewick::MergePackage {

class BoardController;
class VisualController;
class VisualControllerEventDistributor;

/// Makes collectables sparkle once they are the last of their chain. A scene that wants this initialises it after the
/// visual controller.
class CollectibleParticleEffect : public Component {
public:
    void Initialise(VisualController& gameVisualController);

    static void Describe(Fields<CollectibleParticleEffect>& fields);

private:
    void BoardGenerated();
    void BoardUpdated(ActionType actionType, const CellList& cells);
    void MarkIfCollectable(Vec2i position);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<VisualController> visualController;
    Ref<BoardController> boardController;
};

} // namespace Bramblewick::MergePackage
