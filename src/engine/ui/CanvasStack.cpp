#include "engine/ui/CanvasStack.h"

#include "engine/core/Runtime.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/SceneObject.h"

#include <ranges>
#include <tuple>

namespace Bramblewick {

namespace {

template <class Action>
void ForEachElement(const SceneObject& object, Action action) {
    for (const auto& component : object.Components()) {
        if (const auto* element = ComponentAs<UiElement>(*component); element && element->Enabled()) {
            action(*element);
        }
    }
}

void Enter(const SceneObject& object, const Camera* camera, UiState& state) {
    state.Transform = camera ? camera->Project(object.WorldMatrix()) : ScreenTransform::Flat(object.WorldMatrix());
}

/// What the objects above `object`, up to `root`, hand down to it.
UiState InheritedState(const SceneObject& object, const SceneObject& root, const Camera* camera) {
    if (&object == &root) {
        return {};
    }
    const SceneObject& parent = *object.ParentPointer();
    UiState state = InheritedState(parent, root, camera);
    Enter(parent, camera, state);
    ForEachElement(parent, [&](const UiElement& element) { element.Affect(state); });
    return state;
}

} // namespace

CanvasStack::CanvasStack() {
    Renderer::Instance().SetOverlay(this);
    Runtime::Current().AddFrameStep(FramePhase::Input, this, [this] { FitCanvases(); });
}

CanvasStack::~CanvasStack() {
    Renderer::Instance().SetOverlay(nullptr);
}

void CanvasStack::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
}

void CanvasStack::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void CanvasStack::FitCanvases() {
    // By index: a resize runs hooks, which may enable further canvases.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        _canvases[i]->FitToScreen();
    }
}

void CanvasStack::CollectHits(Vec2 pixel, std::vector<Ref<SceneObject>>& hits) {
    Flatten();
    for (const auto& [element, state] : std::views::reverse(_entries)) {
        if (!state.BlocksHits || (state.Clip && !state.Clip->Contains(pixel))) {
            continue;
        }
        const std::optional<Vec2> local = state.Transform.ToLocal(pixel);
        if (local && element->IsHit(*local) && (hits.empty() || hits.back() != &element->Object())) {
            hits.emplace_back(&element->Object());
        }
    }
}

void CanvasStack::Draw(DrawList& list) {
    Flatten();
    for (const auto& [element, state] : _entries) {
        if (state.Opacity > 0) {
            list.SetTransform(state.DrawnTransform());
            list.SetClip(state.Clip);
            element->Draw(list, state);
        }
    }
    list.SetClip(std::nullopt);
}

void CanvasStack::Flatten() {
    FindSheets();
    _entries.clear();
    for (const Sheet& sheet : _sheets) {
        Visit(sheet.Owner->Object(), sheet.Inherited, sheet);
    }
}

void CanvasStack::FindSheets() {
    _sheets.clear();
    for (const Canvas* canvas : _canvases) {
        const Ref<Canvas> root = Canvas::RootOf(canvas->Object());
        if (root && root->Enabled() && (root == canvas || canvas->OverrideSorting)) {
            AddSheet(*canvas, *root);
        }
    }
    std::ranges::sort(_sheets, {}, [](const Sheet& sheet) {
        return std::tuple(sheet.SeenThrough == nullptr, sheet.Owner->SortingOrder, sheet.Nearness, sheet.Sequence);
    });
}

void CanvasStack::AddSheet(const Canvas& canvas, const Canvas& root) {
    const Camera* camera = root.WorldSpace ? Camera::Main().Get() : nullptr;
    const float distance = camera ? camera->WorldToScreen(root.Object().WorldPosition()).z : 0;
    if (root.WorldSpace && distance <= 0) {
        return;
    }
    UiState inherited = InheritedState(canvas.Object(), root.Object(), camera);
    inherited.Clip.reset();
    _sheets.push_back({&canvas, inherited, camera, -distance, _sheets.size()});
}

void CanvasStack::Visit(const SceneObject& object, UiState state, const Sheet& sheet) {
    const std::size_t firstEntry = _entries.size();
    bool sortsElsewhere = false;
    Enter(object, sheet.SeenThrough, state);
    ForEachElement(object, [&](const UiElement& element) {
        sortsElsewhere |= element.SortsOnItsOwn() && &object != &sheet.Owner->Object();
        element.Affect(state);
        _entries.push_back({&element});
    });
    if (sortsElsewhere) {
        _entries.resize(firstEntry);
        return;
    }

    for (Entry& entry : std::span(_entries).subspan(firstEntry)) {
        entry.State = state;
    }
    for (const auto& child : object.Children()) {
        if (child->Active()) {
            Visit(*child, state, sheet);
        }
    }
}

} // namespace Bramblewick
