#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/layout/Layout.h"

namespace Bramblewick {

/// Something tinted that is drawn in its object's rectangle.
class Graphic : public UiElement {
public:
    static void Describe(Fields<Graphic>& fields);

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// The tint's alpha.
    float Opacity() const { return _tint.A; }
    void SetOpacity(float opacity) { _tint.A = opacity; }

    /// Whether pointers hit the rectangle, however transparent it is.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

    /// The extent it would like to have. A height is for the object's present width.
    virtual float PreferredSize(Axis) const { return 0; }

    bool IsHit(Vec2 local) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color _tint;
    bool _hitTarget = true;
};

} // namespace Bramblewick
