/*
 * Turns the canvases into one flat list of elements, each with the state it is drawn or hit with.
 * Draw and CollectHits both call Flatten first; Draw then goes through the list forwards and
 * CollectHits backwards. FindSheets sorts the canvases anew each time, but the tree is walked only
 * when its shape or the order of the sheets has changed, or when Restate finds an element that
 * sorts differently. Otherwise Restate just recomputes the states.
 */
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
    // The root has to be at or above the object, or this climbs past the top to a null parent.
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
        // The elements of one object stand next to each other in the list, so comparing with the
        // last hit is enough to list the object once.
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
    // HasSameShape must come first: Restate follows the indexes and pointers of the last walk,
    // which hold only for the same shape and sheets. A failed Restate may leave some states new
    // and some old, but Walk rebuilds them all.
    if (!HasSameShape() || !Restate()) {
        Walk();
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
        // False sorts before true, so sheets seen through a camera lie under the others. Distances
        // of 5 and 2 give -5 and -2, which puts the nearer sheet later, on top. Sequence settles
        // ties, as this sort is not stable.
        return std::tuple(sheet.SeenThrough == nullptr, sheet.Owner->SortingOrder, sheet.Nearness, sheet.Sequence);
    });
}

void CanvasStack::AddSheet(const Canvas& canvas, const Canvas& root) {
    const Camera* camera = root.WorldSpace ? Camera::Main().Get() : nullptr;
    const float distance = camera ? camera->WorldToScreen(root.Object().WorldPosition()).z : 0;
    // Without a main camera the distance stays 0, so a world-space sheet is left out then too.
    if (root.WorldSpace && distance <= 0) {
        return;
    }
    UiState inherited = InheritedState(canvas.Object(), root.Object(), camera);
    // An inner canvas leaves the masks above it, but keeps the opacity and the blocking of hits
    // that it inherits.
    inherited.Clip.reset();
    _sheets.push_back({&canvas, inherited, camera, -distance, _sheets.size()});
}

bool CanvasStack::HasSameShape() const {
    return _walkedShape == SceneObject::ShapeVersion() && std::ranges::equal(_sheets, _walkedSheets, {}, &Sheet::Owner);
}

void CanvasStack::Walk() {
    _entries.clear();
    _holders.clear();
    _elements.clear();
    _walkedSheets.clear();
    _walkedShape = SceneObject::ShapeVersion();
    for (std::size_t sheet = 0; sheet < _sheets.size(); ++sheet) {
        _walkedSheets.push_back(_sheets[sheet].Owner);
        Visit(_sheets[sheet].Owner->Object(), _sheets[sheet].Inherited, sheet, NoHolder);
    }
}

// The state is passed by value, so that changes made here reach the objects below but not the
// siblings.
void CanvasStack::Visit(const SceneObject& object, UiState state, std::size_t sheet, std::size_t above) {
    const std::size_t firstElement = _elements.size();
    bool sortsElsewhere = false;
    Enter(object, _sheets[sheet].SeenThrough, state);
    ForEachElement(object, [&](const UiElement& element) {
        sortsElsewhere |= element.SortsOnItsOwn() && &object != &_sheets[sheet].Owner->Object();
        element.Affect(state);
        _elements.push_back(&element);
    });
    const std::size_t elementCount = _elements.size() - firstElement;
    if (elementCount > 0) {
        // Recorded even where the object sorts elsewhere, so that Restate can notice when that
        // ends.
        _holders.push_back({&object, sheet, above, firstElement, elementCount, _entries.size(), sortsElsewhere, state});
        above = _holders.size() - 1;
    }
    if (sortsElsewhere) {
        return;
    }

    // Entries wait until each element has affected the state, because they all share the final
    // one. The loop has to end before the children add to _elements.
    for (std::size_t element = firstElement; element < _elements.size(); ++element) {
        _entries.push_back({_elements[element], state});
    }
    for (const auto& child : object.Children()) {
        if (child->Active()) {
            Visit(*child, state, sheet, above);
        }
    }
}

bool CanvasStack::Restate() {
    // Holders stand in the order of the walk, so the one above already has its new state when it
    // is read here. Enabled and Active are not tested again; a change in them shows only after a
    // new walk.
    for (Holder& holder : _holders) {
        const Sheet& sheet = _sheets[holder.Sheet];
        // What an object without elements hands down is what it got, less the transform, which each object sets.
        UiState state = holder.Above == NoHolder ? sheet.Inherited : _holders[holder.Above].State;
        Enter(*holder.Object, sheet.SeenThrough, state);
        bool sortsElsewhere = false;
        for (const UiElement* element : std::span(_elements).subspan(holder.FirstElement, holder.ElementCount)) {
            sortsElsewhere |= element->SortsOnItsOwn() && holder.Object != &sheet.Owner->Object();
            element->Affect(state);
        }
        if (sortsElsewhere != holder.SortsElsewhere) {
            return false;
        }
        holder.State = state;
        if (!sortsElsewhere) {
            for (Entry& entry : std::span(_entries).subspan(holder.FirstEntry, holder.ElementCount)) {
                entry.State = state;
            }
        }
    }
    return true;
}

} // namespace Bramblewick
