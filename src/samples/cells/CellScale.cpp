#include "samples/cells/CellScale.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/layout/LineLayout.h"

namespace Bramblewick::Samples::CellScale {

namespace {

void RebuildList(const SceneObject& cell) {
    if (const Ref<VerticalLayout> list = cell.GetInParents<VerticalLayout>()) {
        Layout::RebuildNow(list->Object());
    }
}

void TweenTo(SceneObject& cell, float scale, float seconds) {
    Tweens::Scale(&cell, scale, seconds).OnUpdate(&cell, [&cell] { RebuildList(cell); });
}

} // namespace

void Reset(SceneObject& cell) {
    Tween::KillAll(cell);
    cell.SetLocalScale(Vec3(1));
    if (const Ref<VerticalLayout> list = cell.GetInParents<VerticalLayout>()) {
        Layout::Invalidate(*list);
    }
}

void Grow(SceneObject& cell, float seconds) {
    cell.SetLocalScale(Vec3(0));
    TweenTo(cell, 1, seconds);
}

void Shrink(SceneObject& cell, float seconds) {
    TweenTo(cell, 0, seconds);
}

} // namespace Bramblewick::Samples::CellScale
