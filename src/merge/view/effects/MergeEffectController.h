#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class ParticleEmitter;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class BoardController;
class CellItemController;
class InputController;
class VisualController;
class VisualControllerEventDistributor;

/// Outlines a dragged item and the one beneath it, and makes both sparkle, while dropping it would merge them.
class MergeEffectController : public Component {
public:
    void Initialise(VisualController& gameVisualController);

    static void Describe(Fields<MergeEffectController>& fields);

private:
    void CheckMerge(Vec2 from, Vec2 to);
    void DragEnded(Vec2, Vec2) { ResetParticles(); }
    void ForgetTarget();
    void ResetParticles();
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<InputController> inputController;
    Ref<BoardController> boardController;
    Ref<ParticleEmitter> particleSystem1;
    Ref<ParticleEmitter> particleSystem2;
    Ref<VisualController> visualController;
    Ref<CellItemController> cellOnBoardController;
};

} // namespace Bramblewick::MergePackage
