/*
 * Holds the object tree and keeps the activity of components in step with it. A change alters the
 * tree or a flag first, then lets the affected components react, and tells the parent's components
 * last. Hooks can change the tree themselves, so they run from lists of pointers taken beforehand
 * and not from inside a walk. Those pointers stay good because destroyed parts are handed to
 * SceneGraph, which frees them later, in FinishFrame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneGraph.h"

#include <ranges>

#include <memory_resource>

namespace Bramblewick {
namespace {

constexpr size_t UsualComponents = 16;

int lastObjectId = 0;

// Turns the two corner offsets into insets, with the signs of the upper corner flipped: OffsetMin
// (10, 20) and OffsetMax (-30, -40) give (10, 40, 30, 20).
Vec4 MarginsOf(const SceneObject& object) {
    return {object.OffsetMin().x, -object.OffsetMax().y, -object.OffsetMax().x, object.OffsetMin().y};
}

// Ownership passes to the caller. The element must be in the list, since the search result is used
// as it is.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* element) {
    const auto place = std::ranges::find(list, element, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    return &SceneGraph::AddObject(std::move(name), parent ? *parent : Service<SceneGraph>().CurrentRoot());
}

void SceneObject::Describe(Fields<SceneObject>& fields) {
    const auto setAnchor = [](SceneObject& object, Vec2 anchor) { object.SetAnchors(anchor, anchor); };
    fields.Add("name", &SceneObject::_name).Add("tag", &SceneObject::_tag).Add("layer", &SceneObject::_layer);
    fields.Property("active", &SceneObject::Active, &SceneObject::SetActive)
        .Property("position", &SceneObject::AnchoredPosition3, &SceneObject::SetAnchoredPosition3)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("rotation", &SceneObject::LocalAngles, &SceneObject::SetLocalAngles)
        .Property("anchorMin", &SceneObject::AnchorMin, &SceneObject::SetAnchorMin)
        .Property("anchorMax", &SceneObject::AnchorMax, &SceneObject::SetAnchorMax)
        .Property("pivot", &SceneObject::Pivot, &SceneObject::SetPivot)
        .Property("size", &SceneObject::SizeDelta, &SceneObject::SetSizeDelta);
    fields.Property("angle", &SceneObject::Angle, &SceneObject::SetAngle).Shorthand();
    fields.Property("anchor", &SceneObject::AnchorMin, setAnchor).Shorthand();
    fields.Property("stretch", MarginsOf, &SceneObject::Stretch).Shorthand();
    fields.Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _id(++lastObjectId) {}

SceneObject::~SceneObject() = default;

const std::string& SceneObject::Layer() const {
    static const std::string defaultLayer = "Default";
    if (!_layer.empty()) {
        return _layer;
    }
    return _parent ? _parent->Layer() : defaultLayer;
}

std::string SceneObject::Path() const {
    return ParentPointer() ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        Reshape();
        // Under an inactive parent the new flag is stored, but this finds no change in effective
        // activity and runs no hooks.
        RefreshActivity();
        ChildrenChanged(_parent);
    }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    // Without a parent the object goes directly under the root of its own scene.
    MoveUnder(parent ? *parent : SceneRoot(), keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::ChildList() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(_children.size());
    for (const auto& child : _children) {
        list.emplace_back(child.get());
    }
    return list;
}

// Takes one step per call: "Panel/Title" looks for a child "Panel" and asks it for "Title". An
// empty step counts as ".", so a leading slash changes nothing, and ".." above a root gives null.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step.empty() || step == ".") {
        return rest.empty() ? const_cast<SceneObject*>(this) : Find(rest);
    }
    if (step == "..") {
        return _parent ? _parent->Find(rest) : nullptr;
    }
    for (const auto& child : _children) {
        // Siblings may share a name; if the rest is not found under one, the next is tried.
        if (Ref<SceneObject> found = child->_name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    index = _parent ? std::clamp(index, 0, _parent->ChildCount() - 1) : 0;
    if (index != SiblingIndex()) {
        std::unique_ptr<SceneObject> self = TakeOut(_parent->_children, this);
        // The index counts the siblings without this one: in A, B, C, moving A to 1 first leaves
        // B, C and then gives B, A, C.
        _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
        Reshape();
        ChildrenChanged(_parent);
    }
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    Reshape();
    // Set before SyncHooks, which reads the object's activity and may run OnCreated and OnEnabled
    // at once.
    added._object = this;
    added._dying = _dying;
    added.SyncHooks();
    return &added;
}

// Visits an object before its children and stops at the first match. The starting object is tested
// even if it is inactive; the flag matters only for those below. The callback must leave the child
// lists alone, since they are being walked.
SceneObject* SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) const {
    if (auto* self = const_cast<SceneObject*>(this); matches(*self)) {
        return self;
    }
    for (const auto& child : _children) {
        if (child->_active || inactive == Inactive::Include) {
            if (SceneObject* found = child->Search(inactive, matches)) {
                return found;
            }
        }
    }
    return nullptr;
}

SceneObject& SceneObject::SceneRoot() {
    return _parent ? _parent->SceneRoot() : *this;
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> components;
    Search(Inactive::Include, [&components](SceneObject& object) {
        std::ranges::transform(object._components, std::back_inserter(components), &std::unique_ptr<Component>::get);
        return false;
    });
    return components;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // Nothing moves into or out of a tree that is being destroyed. The call then returns silently,
    // so Clone checks the parent afterwards.
    if (&parent == _parent || _dying || parent._dying) {
        return;
    }
    // A move under itself or a descendant would cut the branch off as a ring that no root owns.
    if (parent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot become a child of " + parent.Path());
    }
    // Read while the old parent still counts; after Detach the same calls could give another pose.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();

    SceneObject* formerParent = _parent;
    parent._children.push_back(Detach());
    _parent = &parent;
    if (keep == Keep::World) {
        RestoreWorldPose(position, rotation, scale);
        SetSize(size);
    }
    RefreshRect();
    // Comes before the activity refresh, so only components that were already running hear of the
    // move; those that the new place wakes get their created and enabled hooks instead.
    for (Component* component : ComponentsBelow()) {
        if (component->_running) {
            component->Run(&Component::OnParentChanged);
        }
    }
    RefreshActivity();
    ChildrenChanged(formerParent);
    ChildrenChanged(&parent);
}

void SceneObject::RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetWorldPosition(position);
    if (WorldRotation() != rotation) {
        SetWorldRotation(rotation);
    }
    const Vec3 parentScale = _parent->WorldScale();
    const auto flat = glm::equal(parentScale, Vec3());
    // Where the parent's scale is 0 no local scale can give the wanted one, so that axis divides
    // by 1 and then keeps its old value. A scale of (2, 4, 6) under a parent of (2, 0, 3) gives 1
    // for x, the old value for y and 2 for z.
    SetLocalScale(glm::mix(scale / glm::mix(parentScale, Vec3(1), flat), LocalScale(), flat));
}

// Hands ownership to the caller. The object must have a parent, which is why Dismantle tests for
// one first.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Reshape();
    return TakeOut(std::exchange(_parent, nullptr)->_children, this);
}

// All flags change before any hook runs, so that every hook sees the hierarchy as it will be.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(!_parent || _parent->_activeInHierarchy, affected);
    // Stable, so among equal execution orders a parent's components come before those of its
    // children.
    std::ranges::stable_sort(affected, {}, &Component::_executionOrder);
    for (Component* component : affected) {
        if (!component->_object->_activeInHierarchy) {
            component->StopAllRoutines();
        }
        component->SyncHooks();
    }
}

void SceneObject::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _active && !_dying;
    // An unchanged result means that nothing below changes either, so the walk ends here.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    std::ranges::transform(_components, std::back_inserter(affected), &std::unique_ptr<Component>::get);
    for (const auto& child : _children) {
        child->SpreadActivity(active, affected);
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    // A copy, since a hook may add or remove components. It lies on the stack, as animations come here every frame.
    std::array<std::byte, UsualComponents * sizeof(Component*)> room;
    // Usually served from the array; a list too long for it goes to the heap.
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    std::pmr::vector<Component*> components(_components.size(), &memory);
    std::ranges::transform(_components, components.begin(), &std::unique_ptr<Component>::get);
    for (Component* component : components) {
        if (component->_running) {
            component->Run(hook);
        }
    }
}

void SceneObject::ChildrenChanged(SceneObject* parent) {
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

std::unique_ptr<SceneObject> SceneObject::Dismantle() {
    // The whole branch is marked first: RefreshActivity then counts it as inactive, and hooks can
    // move objects neither into it nor out of it.
    Search(Inactive::Include, [](SceneObject& object) {
        object._dying = true;
        return false;
    });
    RefreshActivity();
    for (Component* component : ComponentsBelow()) {
        // True if the component was already being destroyed, for example when its own OnDestroyed
        // destroys the object; that hook must not run twice.
        const bool wasDying = std::exchange(component->_dying, true);
        // An outer deactivation that is still under way may not have reached this component yet.
        component->StopAllRoutines();
        component->SyncHooks();
        if (!wasDying && component->_created) {
            component->Run(&Component::OnDestroyed);
        }
    }
    Search(Inactive::Include, [](SceneObject& object) {
        object.EndLife();
        for (const auto& component : object._components) {
            component->EndLife();
        }
        return false;
    });
    SceneObject* formerParent = _parent;
    // A root gives null, since its owner is the list of roots in SceneGraph.
    std::unique_ptr<SceneObject> self = formerParent ? Detach() : nullptr;
    ChildrenChanged(formerParent);
    return self;
}

std::unique_ptr<Component> SceneObject::Dismantle(Component& component) {
    // A second request, perhaps from one of the hooks below, gets null, as the first call hands
    // over the component.
    if (std::exchange(component._dying, true)) {
        return nullptr;
    }
    component.StopAllRoutines();
    // With the dying mark set the component no longer counts as active, so a running one gets
    // OnDisabled before OnDestroyed.
    component.SyncHooks();
    if (component._created) {
        component.Run(&Component::OnDestroyed);
    }
    component.EndLife();
    Reshape();
    return TakeOut(_components, &component);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Keep keep) {
    CloneMap clones;
    return &Service<SceneGraph>().Clone(*original, parent.Get(), keep, clones);
}

Ref<Component> InstantiateOwner(const Component& original, const Ref<SceneObject>& parent, Keep keep) {
    CloneMap clones;
    Service<SceneGraph>().Clone(original.Object(), parent.Get(), keep, clones);
    // The map leads from each original to its copy, so this finds the counterpart of the given
    // component.
    return static_cast<Component*>(clones.at(&original));
}

void Destroy(const Ref<SceneObject>& object) {
    // Only queued: the object keeps running its hooks until FinishFrame takes it up.
    Service<SceneGraph>().DestroyLater(object);
}

void Destroy(const Ref<Component>& component) {
    Service<SceneGraph>().DestroyLater(component);
}

void DestroyNow(const Ref<SceneObject>& object) {
    Service<SceneGraph>().DestroyNow(object);
}

void DestroyNow(const Ref<Component>& component) {
    Service<SceneGraph>().DestroyNow(component);
}

} // namespace Bramblewick
