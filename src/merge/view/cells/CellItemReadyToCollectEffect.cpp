/*
 * Turns an item's ready particles on or off by switching their whole object; readyParticles must
 * be set before the first call, Initialise included.
 */
#include "merge/view/cells/CellItemReadyToCollectEffect.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::MergePackage {

void CellItemReadyToCollectEffect::Describe(Fields<CellItemReadyToCollectEffect>& fields) {
    fields.Add("readyParticles", &CellItemReadyToCollectEffect::readyParticles);
}

void CellItemReadyToCollectEffect::ShowEffect(bool show) {
    readyParticles->SetActive(show);
}

} // namespace Bramblewick::MergePackage
