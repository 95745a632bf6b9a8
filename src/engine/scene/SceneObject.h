#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Bramblewick {

/// Which values an object keeps when it gets a new parent.
enum class Keep { Local, World };

/// Whether a look-up also searches inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a pose, a rectangle, components and children. Its parent owns it; hold it by `Ref`.
/// Sibling order is draw and layout order.
class SceneObject final : public Living, public Transform {
public:
    /// Makes an active, empty object, at the root of the current scene unless it is given a parent.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// The members that data files and clips can set; see docs/architecture.md.
    static void Describe(Fields<SceneObject>& fields);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An object without a layer of its own has that of its parent, and at the root "Default".
    [[nodiscard]] const std::string& Layer() const;
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    /// Never 0, and never used twice in a process.
    [[nodiscard]] int Id() const { return _id; }
    /// The names from the root down, joined by "/".
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Grows whenever, anywhere in the process, an object is switched on or off or its children or components come, go
    /// or change places, and whenever a component is enabled or disabled. What a walk of the tree found about those
    /// holds for as long as this stays the same.
    [[nodiscard]] static std::uint64_t ShapeVersion() { return shapeVersion.load(std::memory_order_relaxed); }
    /// The created, enabled and disabled hooks below it run before this returns.
    void SetActive(bool active);

    /// None at the root of a scene.
    [[nodiscard]] Ref<SceneObject> Parent() const { return ParentPointer(); }
    /// The same without the cost of a `Ref`, for walks that run every frame.
    [[nodiscard]] SceneObject* ParentPointer() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the last child of `parent`, or with none a root of its scene. Throws if that would make a cycle.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
    /// True also for the object itself.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

    /// The live list. Use `ChildList` for a loop that adds, moves or removes children.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    [[nodiscard]] std::vector<Ref<SceneObject>> ChildList() const;
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    [[nodiscard]] Ref<SceneObject> Child(int index) const { return _children.at(index).get(); }
    /// The descendant at a path such as "Panel/Title", active or not. "." is the object itself and ".." its parent.
    [[nodiscard]] Ref<SceneObject> Find(std::string_view path) const;

    [[nodiscard]] int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// On an active object the created and enabled hooks run before this returns.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        std::unique_ptr<T> component = MakeInstance<T>(std::forward<Arguments>(arguments)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    Ref<Component> Attach(std::unique_ptr<Component> component);

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface; none when there is none.
    template <class T>
    [[nodiscard]] Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Searches the object itself, then upwards.
    template <class T>
    [[nodiscard]] Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            const bool searched = object == this || object->_activeInHierarchy || inactive == Inactive::Include;
            if (Ref<T> match = searched ? object->Get<T>() : nullptr) {
                return match;
            }
        }
        return nullptr;
    }

    /// These search the object itself, then depth first.
    template <class T>
    [[nodiscard]] Ref<T> GetInDescendants(Inactive inactive = Inactive::Skip) const {
        Ref<T> match;
        Search(inactive, [&match](SceneObject& object) { return static_cast<bool>(match = object.Get<T>()); });
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAllInDescendants(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&found](SceneObject& object) {
            object.Collect(found);
            return false;
        });
        return found;
    }

    /// The first object, from this one down and depth first, that `matches` accepts. It must not change the tree.
    SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) const;

private:
    friend class Component;
    friend class SceneGraph;
    friend class Transform;

    static void Reshape() { shapeVersion.fetch_add(1, std::memory_order_relaxed); }

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(*component)) {
                found.emplace_back(match);
            }
        }
    }

    [[nodiscard]] SceneObject& SceneRoot();
    [[nodiscard]] std::vector<Component*> ComponentsBelow() const;
    void MoveUnder(SceneObject& parent, Keep keep);
    void RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    static void ChildrenChanged(SceneObject* parent);

    /// These run the last hooks, end the lives and hand over what is left to be freed.
    std::unique_ptr<SceneObject> Dismantle();
    std::unique_ptr<Component> Dismantle(Component& component);

    std::string _name;
    std::string _tag;
    std::string _layer;
    int _id;
    /// The roots of a scene hang under one hidden object, the only kind without a parent.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;

    static inline std::atomic<std::uint64_t> shapeVersion = 0;
};

/// Deep-copies an object or a template, remapping the references inside it. The copy becomes the last child of
/// `parent`, or a root of the current scene; if it is active there, its creation hooks run before this returns.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr,
                             Keep keep = Keep::Local);

/// Copies the component's whole object, and gives the copy of that component.
Ref<Component> InstantiateOwner(const Component& original, const Ref<SceneObject>& parent, Keep keep);

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr, Keep keep = Keep::Local) {
    return InstantiateOwner(dynamic_cast<const Component&>(*original), parent, keep).template As<T>();
}

/// Destroys at the end of the frame; none is ignored. Destroying a component leaves its object.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);

/// Destroys at once. The memory lasts to the end of the frame, so a hook may destroy its own object.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

} // namespace Bramblewick
