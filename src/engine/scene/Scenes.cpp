/*
 * Loads, unloads and searches scenes. A load is a step function that SceneLoader calls once a
 * frame until it returns true or throws; the step drives a DormantScene through building and
 * activation. LoadNow runs the same build in a loop of its own, so its errors go to the caller and
 * not to OnLoadFailed. Loaded scenes are replaced only in Activate, after the build has succeeded,
 * so a file that cannot be read leaves them in place.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetFiles.h"
#include "engine/scene/LoadFailure.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneReader.h"

namespace Bramblewick {
namespace {

/// How many objects get their components' fields in one frame of a load.
constexpr size_t ObjectsPerFrame = 150;

std::string PathOf(std::string_view scene) {
    return fmt::format("scenes/{0}.json", scene);
}

// Gives the first root of that name. An empty name finds nothing, even if a root has an empty
// name.
SceneObject* RootOf(std::string_view scene) {
    const auto& roots = Scenes::Roots();
    const auto found = std::ranges::find(roots, scene, &SceneObject::Name);
    return found == roots.end() || scene.empty() ? nullptr : *found;
}

/// A scene that is being built under a dormant root. Dropping it unactivated destroys what was built.
class DormantScene {
public:
    explicit DormantScene(const std::string& name)
        : _reader(PathOf(name)), _root(&Service<SceneGraph>().AddDormantRoot(name)) {}
    DormantScene(const DormantScene&) = delete;
    DormantScene& operator=(const DormantScene&) = delete;
    // After Activate the reference is empty, and Destroy ignores it.
    ~DormantScene() { Destroy(_root); }

    /// Does some of the work and tells which share of it is done.
    float Build(size_t objects) {
        // With 3 top objects and 200 objects that list components, call 1 reads the file, calls 2
        // to 4 create one top object each, call 5 finds none left and reads 150 objects' fields
        // (0.75), and call 6 returns 1.
        if (!_file) {
            _file = AssetFiles::ReadJson(PathOf(_root->Name()));
            return 0;
        }
        return _reader.CreateNextOfScene(_file->Value(), *_root) ? 0 : _reader.ReadFields(objects);
    }

    void Activate(LoadMode mode) {
        // Gives up the root first, so that the destructor no longer destroys it.
        SceneObject& root = *std::exchange(_root, nullptr);
        if (mode == LoadMode::Replace) {
            Service<SceneGraph>().DestroyLoadedScenes();
        }
        Service<SceneGraph>().Awaken(root);
        Log::Guarded([&root] { Scenes::OnLoaded().Raise(root.Name()); });
    }

private:
    SceneReader _reader;
    Ref<SceneObject> _root;
    std::optional<AnyJson> _file;
};

class SceneLoader : public Living {
public:
    /// Does one frame's work and tells whether it has finished.
    using Step = std::function<bool(SceneLoad&)>;

    SceneLoader() {
        Runtime::Current().AddFrameStep(FramePhase::Input, this, [this] { Advance(); });
        // Dropping the jobs also drops their unactivated scenes, whose destructors destroy the
        // half-built roots.
        Runtime::Current().AddShutdownStep(ShutdownPhase::Objects, this, [this] { _jobs.clear(); });
    }

    std::shared_ptr<SceneLoad> Begin(Step step) {
        return _jobs.emplace_back(std::make_shared<SceneLoad>(), std::move(step)).first;
    }

    Event<const std::string&> OnLoaded;
    Event<std::exception_ptr> OnLoadFailed;

private:
    void Advance() {
        // Walks a copy, since a step or a listener may call Begin and so reallocate _jobs. A job
        // added that way first runs in the next frame.
        for (const auto& [load, step] : std::vector(_jobs)) {
            try {
                load->IsDone = step(*load);
            } catch (...) {
                load->Error = std::current_exception();
                load->IsDone = true;
                Log::Exception(load->Error);
                OnLoadFailed.Raise(load->Error);
            }
            if (load->IsDone) {
                // A failed load keeps the progress it had reached. OnCompleted is raised for it as
                // well, so listeners have to look at Error.
                load->Progress = load->Error ? load->Progress : 1;
                Log::Guarded([&load] { load->OnCompleted.Raise(); });
            }
        }
        std::erase_if(_jobs, [](const auto& job) { return job.first->IsDone; });
    }

    std::vector<std::pair<std::shared_ptr<SceneLoad>, Step>> _jobs;
};

} // namespace

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadMode mode) {
    // The scene is shared because std::function needs a copyable callable and Advance copies the
    // steps; all copies must work on the same scene.
    return Service<SceneLoader>().Begin([scene = std::make_shared<DormantScene>(name), mode](SceneLoad& load) {
        // Build returns 1 only when all fields are read, which makes Progress exactly
        // ReadyProgress. Activation therefore comes one frame after the build ends at the
        // earliest.
        if (load.Progress < SceneLoad::ReadyProgress) {
            load.Progress = scene->Build(ObjectsPerFrame) * SceneLoad::ReadyProgress;
            return false;
        }
        // The job stays queued and asks again each frame until activation is allowed.
        if (!load.AllowActivation) {
            return false;
        }
        scene->Activate(mode);
        return true;
    });
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    DormantScene scene(name);
    while (scene.Build(ObjectsPerFrame) < 1) {
    }
    scene.Activate(mode);
}

std::shared_ptr<SceneLoad> Scenes::Unload(const std::string& name) {
    const Ref<SceneObject> root = RootOf(name);
    if (!root) {
        return nullptr;
    }
    // The root was looked up when Unload was called, so a scene that loads under the same name
    // before this step runs is not the one destroyed.
    return Service<SceneLoader>().Begin([root](SceneLoad&) {
        DestroyNow(root);
        return true;
    });
}

bool Scenes::Exists(std::string_view name) {
    return AssetFiles::Find(PathOf(name)).has_value();
}

bool Scenes::IsLoaded(std::string_view name) {
    return RootOf(name) != nullptr;
}

std::string Scenes::CurrentName() {
    // Needs at least one entry in Roots().
    return Roots().front()->Name();
}

Event<std::exception_ptr>& Scenes::OnLoadFailed() {
    return Service<SceneLoader>().OnLoadFailed;
}

Event<const std::string&>& Scenes::OnLoaded() {
    return Service<SceneLoader>().OnLoaded;
}

void Scenes::KeepAcrossScenes(const Ref<SceneObject>& object) {
    Service<SceneGraph>().KeepAcrossScenes(*object);
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return Service<SceneGraph>().Roots();
}

Ref<SceneObject> Scenes::Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) {
    for (const SceneObject* root : Roots()) {
        // The walk starts at the hidden root, which bears the scene's name. Leaving it out keeps
        // FindByName("Menu") from returning the root of a scene called "Menu"; its children are
        // still searched.
        if (auto* found =
                root->Search(inactive, [&](SceneObject& object) { return &object != root && matches(object); })) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> Scenes::FindByName(std::string_view name) {
    return Search(Inactive::Skip, [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> Scenes::FindByTag(std::string_view tag) {
    return Search(Inactive::Skip, [tag](const SceneObject& object) { return object.Tag() == tag; });
}

} // namespace Bramblewick
