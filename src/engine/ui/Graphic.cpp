/*
 * Gives tinted elements their data fields and hit test, and requests a new layout when one is
 * enabled or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("tint", &Graphic::_tint).Add("hitTarget", &Graphic::_hitTarget);
    // This writes the tint's alpha, so a tint set later replaces it.
    fields.Property("opacity", &Graphic::Opacity, &Graphic::SetOpacity).Shorthand();
}

bool Graphic::IsHit(Vec2 local) const {
    return _hitTarget && Object().LocalRect().Contains(local);
}

void Graphic::OnEnabled() {
    Layout::Invalidate(*this);
}

void Graphic::OnDisabled() {
    Layout::Invalidate(*this);
}

} // namespace Bramblewick
