/*
 * Keeps the shared World list of graphics in step with what is enabled; an override of OnEnabled
 * or OnDisabled must call these, or the graphic is not drawn or stays listed.
 */
#include "engine/render/world/WorldGraphic.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/world/World.h"

namespace Bramblewick {

void WorldGraphic::Describe(Fields<WorldGraphic>& fields) {
    fields.Add("sortingOrder", &WorldGraphic::SortingOrder).Add("tieBreak", &WorldGraphic::TieBreak);
}

void WorldGraphic::OnEnabled() {
    Service<World>().Graphics.push_back(this);
}

void WorldGraphic::OnDisabled() {
    std::erase(Service<World>().Graphics, this);
}

} // namespace Bramblewick
