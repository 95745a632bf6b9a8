/*
 * Keeps the scene roots and carries objects from creation to release. Copies are built under an
 * inactive root, filled in and then moved to their place, which is when their hooks can run.
 * Destruction has two stages: DestroyNow runs the hooks and puts what it takes out into _remains,
 * and FinishFrame frees that memory after the scheduler has dropped its raw pointers. The root for
 * lasting objects is the last of _roots, and the other methods count on it.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ComponentScheduler.h"

namespace Bramblewick {
namespace {

void CopyComponentFields(const SceneObject& original, const CloneMap& clones) {
    original.Search(Inactive::Include, [&clones](SceneObject& object) {
        for (const auto& component : object.Components()) {
            component->Class().Table().Copy(RecordOf(*component), RecordOf(*clones.at(component.get())), clones);
        }
        return false;
    });
}

std::unique_ptr<Component> BlankCopyOf(const Component& original) {
    if (!original.Class().Create) {
        throw std::logic_error(original.Class().Name() + " cannot be copied, because it has no default constructor");
    }
    std::unique_ptr<Component> copy(static_cast<Component*>(original.Class().Create().release()));
    // Only records the flag, since the copy is not attached yet.
    copy->SetEnabled(original.Enabled());
    return copy;
}

} // namespace

SceneGraph::SceneGraph() : _workshop(&AddDormantRoot("")) {
    SceneObject& lasting = AddDormantRoot("");
    // Set directly rather than through SetActive, as there is nothing below it yet that needs
    // hooks.
    lasting._active = lasting._activeInHierarchy = true;
    _roots.push_back(&lasting);
    Service<ComponentScheduler>();
    Runtime::Current().AddFrameStep(FramePhase::Destruction, this, [this] { FinishFrame(); });
    Runtime::Current().AddShutdownStep(ShutdownPhase::Objects, this, [this] { DestroyEverything(); });
    // Worker threads and coroutines may point into the objects, so the memory stays until they are gone.
    Runtime::Current().AddShutdownStep(ShutdownPhase::Assets, this, [this] { FinishFrame(); });
}

SceneGraph::~SceneGraph() = default;

SceneObject& SceneGraph::CurrentRoot() {
    // Only the lasting root is left, so a fresh scene is put before it.
    if (_roots.size() == 1) {
        Awaken(AddDormantRoot(""));
    }
    return *_roots.front();
}

SceneObject& SceneGraph::AddDormantRoot(std::string name) {
    SceneObject& root = *_ownedRoots.emplace_back(new SceneObject(std::move(name)));
    root._active = false;
    return root;
}

void SceneGraph::Awaken(SceneObject& root) {
    _roots.insert(_roots.end() - 1, &root);
    root.SetActive(true);
}

void SceneGraph::DestroyLoadedScenes() {
    // Walks a copy of the list, since DestroyObject erases from _roots.
    for (SceneObject* root : std::vector(_roots.begin(), _roots.end() - 1)) {
        DestroyNow(root);
    }
    // What the last hooks created has gone into a fresh scene, which must not become the current one.
    if (_roots.size() > 1) {
        DestroyNow(_roots.front());
    }
}

void SceneGraph::KeepAcrossScenes(SceneObject& object) {
    object.MoveUnder(*_roots.back(), Keep::World);
}

SceneObject& SceneGraph::AddObject(std::string name, SceneObject& parent) {
    SceneObject& object = *parent._children.emplace_back(new SceneObject(std::move(name)));
    SceneObject::Reshape();
    object._parent = &parent;
    object._activeInHierarchy = parent._activeInHierarchy;
    // Components attached under a dying parent inherit the mark and get no OnCreated.
    object._dying = parent._dying;
    SceneObject::ChildrenChanged(&parent);
    return object;
}

SceneObject& SceneGraph::Clone(const SceneObject& original, SceneObject* parent, Keep keep, CloneMap& clones) {
    SceneObject& copy = CloneStructure(original, *_workshop, clones);
    // Runs once the whole copy exists, so that the map already holds the counterpart of every
    // component below the original.
    CopyComponentFields(original, clones);
    if (keep == Keep::World) {
        copy.RestoreWorldPose(original.WorldPosition(), original.WorldRotation(), original.WorldScale());
        copy.SetSize(original.Size());
    }
    copy.MoveUnder(parent ? *parent : CurrentRoot(), keep);
    // A parent that is being destroyed takes no children.
    if (copy._parent == _workshop) {
        DestroyLater(&copy);
    }
    return copy;
}

SceneObject& SceneGraph::CloneStructure(const SceneObject& original, SceneObject& parent, CloneMap& clones) {
    SceneObject& copy = AddObject(original._name, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    // Wakes nothing yet, because the workshop above is inactive; MoveUnder later works out the
    // activity.
    copy._active = original._active;
    SceneObject::Reshape();
    copy.CopyPose(original);
    clones.emplace(&original, &copy);
    for (const auto& component : original._components) {
        clones.emplace(component.get(), copy.Attach(BlankCopyOf(*component)).Get());
    }
    for (const auto& child : original._children) {
        CloneStructure(*child, copy, clones);
    }
    return copy;
}

void SceneGraph::DestroyLater(const Ref<Living>& objectOrComponent) {
    _doomed.push_back(objectOrComponent);
}

void SceneGraph::DestroyNow(const Ref<Living>& objectOrComponent) {
    if (const auto object = objectOrComponent.As<SceneObject>()) {
        DestroyObject(*object);
    } else if (const auto component = objectOrComponent.As<Component>()) {
        _remains.push_back(component->Object().Dismantle(*component));
    }
}

void SceneGraph::DestroyObject(SceneObject& object) {
    // A hook may destroy an object whose destruction is already under way; that second call ends
    // here.
    if (object._dying) {
        return;
    }
    // Unlisted before the hooks run, so that what they create through CurrentRoot does not land in
    // the dying root.
    std::erase(_roots, &object);
    _remains.push_back(object.Dismantle());
    const auto root = std::ranges::find(_ownedRoots, &object, &std::unique_ptr<SceneObject>::get);
    // A root has no parent to be taken from, so Dismantle returned null and ownership comes from
    // _ownedRoots.
    if (root != _ownedRoots.end()) {
        _remains.push_back(std::move(*root));
        _ownedRoots.erase(root);
    }
}

void SceneGraph::FinishFrame() {
    // Hooks may call Destroy again, so the queue is emptied in rounds.
    while (!_doomed.empty()) {
        for (const Ref<Living>& doomed : std::exchange(_doomed, {})) {
            DestroyNow(doomed);
        }
    }
    if (!_remains.empty()) {
        Service<ComponentScheduler>().DropStopped();
        std::exchange(_remains, {}).clear();
    }
}

void SceneGraph::DestroyEverything() {
    DestroyLoadedScenes();
    for (const Ref<SceneObject>& lasting : _roots.back()->ChildList()) {
        DestroyNow(lasting);
    }
    // The hooks of lasting objects may have opened a new scene through CurrentRoot.
    DestroyLoadedScenes();
    for (const auto& root : _ownedRoots) {
        // What is left, such as the contents of dormant roots, is only queued here; a later
        // FinishFrame destroys it.
        std::ranges::for_each(root->ChildList(), [this](const Ref<SceneObject>& left) { DestroyLater(left); });
    }
}

} // namespace Bramblewick
