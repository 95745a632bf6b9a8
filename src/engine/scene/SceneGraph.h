#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

/// Owns every scene object. It is the machinery behind `Scenes`, `Templates`, `Instantiate` and `Destroy`.
/// Each scene hangs under a hidden root that carries the scene's name.
class SceneGraph : public Living {
public:
    SceneGraph();
    ~SceneGraph() override;

    /// The roots of the loaded scenes, oldest first, and last the root of what outlives scene loads.
    [[nodiscard]] const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// Where objects without a parent go: the oldest loaded scene.
    [[nodiscard]] SceneObject& CurrentRoot();

    /// A root under which nothing is active, to build a scene or keep a template in.
    SceneObject& AddDormantRoot(std::string name);
    /// Makes a dormant root a loaded scene and runs its creation hooks.
    void Awaken(SceneObject& root);
    void DestroyLoadedScenes();
    void KeepAcrossScenes(SceneObject& object);

    static SceneObject& AddObject(std::string name, SceneObject& parent);
    SceneObject& Clone(const SceneObject& original, SceneObject* parent, Keep keep, CloneMap& clones);

    void DestroyLater(const Ref<Living>& objectOrComponent);
    void DestroyNow(const Ref<Living>& objectOrComponent);

private:
    static SceneObject& CloneStructure(const SceneObject& original, SceneObject& parent, CloneMap& clones);
    void DestroyObject(SceneObject& object);
    void FinishFrame();
    void DestroyEverything();

    std::vector<std::unique_ptr<SceneObject>> _ownedRoots;
    std::vector<SceneObject*> _roots;
    /// Copies are assembled here, where no hook can see them unfinished.
    SceneObject* _workshop;
    std::vector<Ref<Living>> _doomed;
    std::vector<std::unique_ptr<Living>> _remains;
};

} // namespace Bramblewick
