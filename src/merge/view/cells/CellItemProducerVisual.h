#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"

namespace Bramblewick {
class Image;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// A producer's ready marker, and the timer that drains while it recharges.
class CellItemProducerVisual : public Component {
public:
    void Initialise(CellPtr newCell);

    static void Describe(Fields<CellItemProducerVisual>& fields);

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> timer;
    Ref<Image> timerFill;
    Ref<SceneObject> readyVisuals;
    CellPtr cell;
    bool isProducer = false;
};

} // namespace Bramblewick::MergePackage
