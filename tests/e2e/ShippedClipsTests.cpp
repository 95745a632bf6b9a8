/*
 * Loads the shipped templates and scenes without playing them, and checks that each animation
 * track of the clips found there has something to move. The test body lists the files and builds a
 * tree from each, CheckTracks walks that tree, and RepertoireOf reads through reflection which
 * clips a component holds and where they may play. The fixture's constructor registers the types
 * first, before anything is loaded. CheckedTracks runs through the whole test, so that finding no
 * tracks at all counts as a failure.
 */
#include "backend/core/Registration.h"
#include "engine/animation/AnimationComponent.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clip.h"
#include "engine/data/AssetFiles.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Templates.h"
#include "game/Registration.h"
#include "samples/Registration.h"
#include "support/engine/EngineTest.h"
#include "telemetry/tracking/Registration.h"
#include "ui/navigation/Registration.h"

namespace Bramblewick {
namespace {

using Clips = std::vector<std::shared_ptr<Clip>>;

/// The clips that a component's fields hold, and the objects that it may play them on.
struct Repertoire {
    Clips Held;
    std::vector<SceneObject*> Stages;
};

Repertoire RepertoireOf(Component& component) {
    // The component's own object is a stage from the start, so the list is never empty.
    Repertoire repertoire{.Stages = {&component.Object()}};
    const void* record = RecordOf(component);
    for (const Field& field : component.Class().Table().AllFields()) {
        // Reset for each field. A field that refers to nothing leaves it null, and both casts
        // below then yield null and add nothing.
        Living* target = nullptr;
        field.Access->View(record, [&](const void* value) { target = field.Type->Target(value); });
        if (field.Holds<Clips>()) {
            std::ranges::copy(field.Get<Clips>(record), std::back_inserter(repertoire.Held));
        } else if (field.Holds<std::shared_ptr<Clip>>()) {
            repertoire.Held.push_back(field.Get<std::shared_ptr<Clip>>(record));
        } else if (const auto* graph = dynamic_cast<AnimatorGraph*>(target)) {
            // A graph contributes one clip for each state, and a state without a motion
            // contributes a null.
            std::ranges::transform(graph->States, std::back_inserter(repertoire.Held), &AnimatorState::Motion);
        } else if (const auto* player = dynamic_cast<AnimationComponent*>(target)) {
            // Only the object is taken from a referenced player. The clips in that player's own
            // fields are not gathered here.
            repertoire.Stages.push_back(&player->Object());
        }
    }
    // CheckTracks dereferences every clip, so the nulls from unset fields and states have to go.
    std::erase(repertoire.Held, nullptr);
    return repertoire;
}

class ShippedClipsTest : public EngineTest {
protected:
    ShippedClipsTest() {
        RegisterBackendCoreTypes();
        Jov::Core::Tracking::RegisterTrackingTypes();
        RegisterNavigationTypes();
        RegisterGameTypes();
        Samples::RegisterSampleTypes();
    }

    static std::vector<std::string> NamesIn(const std::string& kind) {
        const std::filesystem::path folder = SourceFolder() / "assets" / kind;
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_regular_file()) {
                // The name keeps its subfolder and loses its extension:
                // assets/templates/Ui/Canvas.json becomes "Ui/Canvas", the form in which one
                // template names another.
                names.push_back(file.path().lexically_relative(folder).replace_extension());
            }
        }
        return names;
    }

    static std::string TextOfAll(const std::string& kind) {
        std::string text;
        for (const std::string& name : NamesIn(kind)) {
            text += AssetFiles::ReadJson(kind + "/" + name + ".json").Text();
        }
        return text;
    }

    void CheckTracks(const SceneObject& root, const std::string& file) {
        // Objects that start out inactive count too, as their clips may play later.
        for (const Ref<Component>& component : root.GetAllInDescendants<Component>(Inactive::Include)) {
            const auto [clips, stages] = RepertoireOf(*component);
            for (const auto& clip : clips) {
                for (size_t index = 0; const ClipTrack& track : clip->Tracks()) {
                    // One stage on which the track finds a target is enough. It fails only if it
                    // finds none on all of them.
                    const auto binds = [&track](SceneObject* stage) { return !track.FindTargets(*stage).empty(); };
                    EXPECT_TRUE(std::ranges::any_of(stages, binds))
                        << file << ": " << component->Object().Path() << ": track " << index << " of "
                        << clip->ResourceName() << " moves nothing";
                    ++index;
                    ++CheckedTracks;
                }
            }
        }
    }

    int CheckedTracks = 0;
};

// A track whose path is misspelt is silent when it plays.
TEST_F(ShippedClipsTest, EveryTrackFindsSomethingToMove) {
    // Joined without separators, as it serves only for the substring search below.
    const std::string everything = TextOfAll("templates") + TextOfAll("scenes");
    for (const std::string& name : NamesIn("templates")) {
        // One that others build on may be incomplete, so it is checked as a part of those.
        if (everything.find(R"("template":")" + name + '"') == std::string::npos) {
            // The quote that closes the searched text keeps "Ui/Canvas" from being taken for the
            // start of a longer name.
            CheckTracks(*Templates::Load(name), name);
        }
    }
    for (const std::string& name : NamesIn("scenes")) {
        const std::string file = "scenes/" + name + ".json";
        SceneObject& root = Service<SceneGraph>().AddDormantRoot(name);
        SceneReader reader(file);
        const AnyJson scene = AssetFiles::ReadJson(file);
        while (reader.CreateNextOfScene(scene.Value(), root)) {
        }
        // Fields come after the loop has created the scene's objects. The largest possible limit
        // lets one call read them all.
        reader.ReadFields(std::numeric_limits<size_t>::max());
        CheckTracks(root, file);
    }
    // Without this, an empty folder or a reflection that finds no clips would pass.
    EXPECT_GT(CheckedTracks, 0);
}

} // namespace
} // namespace Bramblewick
