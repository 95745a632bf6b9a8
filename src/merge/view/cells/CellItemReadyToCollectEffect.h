/*
 * Declares the switch for an item's ready particles; Initialise turns them off, so they stay
 * hidden until ShowEffect is called with true.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class CellItemReadyToCollectEffect : public Component {
public:
    void Initialise() { ShowEffect(false); }
    void ShowEffect(bool show);

    static void Describe(Fields<CellItemReadyToCollectEffect>& fields);

private:
    Ref<SceneObject> readyParticles;
};

} // namespace Bramblewick::MergePackage
