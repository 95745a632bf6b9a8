/*
 * Tests the life of scene objects, from creation through activation, updates, resizing, copying,
 * loading and reparenting to destruction, mostly judged by the order of the hooks that components
 * receive. A probe appends its hooks to one shared list, and a test drains that list after its
 * set-up and again after the action it checks, so the second result holds just what the action
 * caused. Frames pass when a test runs them, which lets it look at the state between a request and
 * its effect. Hooks that change the tree while it is being walked are tried with small components
 * local to their test.
 */
#include "engine/async/Async.h"
#include "engine/async/Promise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Shared by all probes, because one built from JSON has no constructor argument through which a
// test could hand it a list.
std::vector<std::string> hooks;

std::vector<std::string> TakeHooks() {
    // The exchange leaves the list empty, so a call returns what was noted since the call before.
    // Tests that ignore the result do so to drop the hooks of their set-up.
    return std::exchange(hooks, {});
}

/// Notes its hooks, and misbehaves in the one that its data names.
class Probe : public Component {
public:
    // These names are the keys and the method name that the JSON in the tests uses, so renaming
    // one here means changing it there too.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("hideIn", &Probe::HideIn).Add("dieIn", &Probe::DieIn).Add("throwIn", &Probe::ThrowIn);
        fields.Add("peer", &Probe::Peer).Add("onPoke", &Probe::OnPoke).Method("Note", &Probe::Note);
    }

    // The entry is written before any misbehaviour, so a hook that destroys its object is listed
    // ahead of the "disabled" and "destroyed" that it causes, and a hook that throws is still
    // listed.
    void Note(const std::string& hook) {
        hooks.push_back(Object().Name() + " " + hook);
        if (hook == HideIn) {
            Object().SetActive(false);
        } else if (hook == DieIn) {
            // The probe is gone after this call, so nothing below it in this method may touch a
            // member.
            DestroyNow(&Object());
        } else if (hook == ThrowIn) {
            throw std::runtime_error("thrown in " + hook);
        }
    }

    // Notes nothing until it resumes, so a "routine" entry proves that the wait was outlived.
    Routine NoteLater() {
        co_await NextFrame();
        Note("routine");
    }
    Async<> NoteAfter(Async<> operation) {
        co_await operation;
        Note("async");
    }

    std::string HideIn, DieIn, ThrowIn;
    Ref<Probe> Peer;
    BoundEvent<std::string> OnPoke;

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }
    void OnRectChanged() override { Note("rect"); }
};

// Lower orders run earlier: with -100 its hooks come before those of a plain probe that stands
// ahead of it in the scene.
struct EarlyProbe : Probe {
    static constexpr int ExecutionOrder = -100;
};

struct Marked {
    virtual ~Marked() = default;
};

// Marked is a second base beside the component one, so finding it takes a pointer conversion and
// not just a match of the class.
struct MarkedProbe : EarlyProbe, Marked {};

/// Classes enough to share the slots in which lookups remember what each class is.
template <int Number>
struct Filler : Component {};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Only the classes that JSON names need registering. The others here are added from code.
        TypeRegistry::Add<Probe>("Probe");
        TypeRegistry::Add<EarlyProbe>("EarlyProbe");
        hooks.clear();
    }

    // The members are raw JSON pasted in behind the type, so a non-empty text must begin with a
    // comma, as in ,"hideIn":"created".
    static Ref<Probe> SpawnProbe(const std::string& name, const std::string& members = "") {
        const auto object = Spawn(R"({"name":")" + name + R"(","components":[{"type":"Probe")" + members + "}]}");
        // The object may already have destroyed itself in its "created" hook, in which case there
        // is nothing to look the probe up on.
        return object ? object->Get<Probe>() : nullptr;
    }
};

TEST_F(SceneTest, HooksRunByExecutionOrderThenSceneOrderAndOnlyOnActiveObjects) {
    WriteAsset("scenes/S.json", R"({"objects":[
        {"name":"a","components":[{"type":"Probe"}],"children":[
            {"name":"hidden","active":false,"components":[{"type":"Probe"}]}]},
        {"name":"off","components":[{"type":"Probe","enabled":false}]},
        {"name":"first","components":[{"type":"EarlyProbe"}]}]})");
    Scenes::LoadNow("S");
    // "first" stands last in the file but leads by its execution order. "off" is created without
    // being enabled, and "hidden" gets no hook at all, as its object is inactive.
    EXPECT_THAT(TakeHooks(), ElementsAre("first created", "first enabled", "a created", "a enabled", "off created"));
    RunFrame();
    // Both starts come before either update.
    EXPECT_THAT(TakeHooks(), ElementsAre("first start", "a start", "first update", "a update"));
    Quit();
    // Pause, quit and disabling go by execution order, but destruction goes by scene order, which
    // puts "first" last. "off" was created, so it hears "destroyed" without a "disabled", while
    // "hidden" was not and hears nothing.
    EXPECT_THAT(TakeHooks(), ElementsAre("first pause", "a pause", "first quit", "a quit", "first disabled",
                                         "a disabled", "a destroyed", "off destroyed", "first destroyed"));
}

TEST_F(SceneTest, AHookMayHideOrDestroyItsOwnObjectOrThrow) {
    // The exception from the update does not come out of RunFrame, so it has to be announced as an
    // expected error beforehand.
    ExpectError("thrown in update");
    const Ref<Probe> shy = SpawnProbe("shy", R"(,"hideIn":"created")");
    EXPECT_FALSE(SpawnProbe("brief", R"(,"dieIn":"created")"));
    // Neither probe got as far as "enabled", so neither hears "disabled", even though one was
    // destroyed.
    EXPECT_THAT(TakeHooks(), ElementsAre("shy created", "brief created", "brief destroyed"));

    SpawnProbe("rude", R"(,"throwIn":"update")");
    // Creation happens once, so "hideIn" does not strike again and the object stays active.
    shy->Object().SetActive(true);
    TakeHooks();
    RunFrame();
    // "shy" was enabled after "rude" but stands earlier in the scene, and that decides the order.
    EXPECT_THAT(TakeHooks(), ElementsAre("shy start", "rude start", "shy update", "rude update"));
}

TEST_F(SceneTest, LookupsFindAClassByItselfItsBasesAndItsInterfacesWhateverWasAskedBefore) {
    const auto object = SceneObject::Create("Mixed");
    // The fold expands to one Add call for each number, each with a class of its own.
    const auto fillers = [&]<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        (object->Add<Filler<Numbers>>(), ...);
    };
    fillers(std::make_integer_sequence<int, 100>());
    // Asking for classes that are absent comes first on purpose: a remembered "no" must not hide
    // the components added below.
    EXPECT_FALSE(object->Get<Marked>());
    EXPECT_FALSE(object->Get<Probe>());

    const Ref<MarkedProbe> marked = object->Add<MarkedProbe>();
    const Ref<Probe> plain = object->Add<Probe>();
    // The second round repeats the questions after the first has left its answers behind.
    for (int round = 0; round < 2; ++round) {
        // The cast moves the pointer to the Marked part, which is the address that the lookup has
        // to return.
        EXPECT_EQ(object->Get<Marked>(), static_cast<Marked*>(marked.Get()));
        // Both components are probes, and the one added first is returned.
        EXPECT_EQ(object->Get<Probe>(), marked);
        EXPECT_EQ(object->Get<EarlyProbe>(), marked);
        EXPECT_EQ(object->GetAll<Probe>(), (std::vector<Ref<Probe>>{marked, plain}));
        // The 100 fillers, the marked probe and the plain one make 102.
        EXPECT_EQ(object->GetAll<Component>().size(), 102);
        EXPECT_EQ(object->GetAll<Filler<7>>().size(), 1);
    }
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = SpawnProbe("p");
    Destroy(&probe->Object());
    // Destroy only requests the end, so the reference still holds until the frame has run.
    EXPECT_TRUE(probe);
    RunFrame();
    EXPECT_THAT([&] { probe->Note(""); }, ThrowsMessage<MissingReference>(HasSubstr("Probe")));
}

// Sets up four ways of being called later, namely an event, a routine, an async method and a
// promise, then destroys the object before any of them gets its turn.
TEST_F(SceneTest, NothingOfADestroyedObjectRunsAfterwards) {
    const Ref<Probe> probe = SpawnProbe("p");
    Event<const std::string&> event;
    const CompletionSource<> source;
    const Promise<> promise;
    // Subscribed ahead of Note, so the object dies in the middle of the raise, while Note is still
    // waiting to be called.
    const Subscription killer = event.Subscribe([&](const std::string&) { DestroyNow(&probe->Object()); });
    event.Add(probe.Get(), &Probe::Note);
    probe->StartRoutine(probe->NoteLater());
    probe->NoteAfter(source.AsAsync()).Forget();
    // The raw pointer does not guard itself. What keeps the callback from running on a dead probe
    // is the owner given as the first argument.
    promise.Then(probe.Get(), [raw = probe.Get()] { raw->Note("promise"); });
    TakeHooks();

    event.Raise("event");
    // The routine waits for the next frame, so it would have shown itself by now.
    RunFrames(2);
    source.SetResult();
    promise.Resolve();

    EXPECT_THAT(TakeHooks(), ElementsAre("p disabled", "p destroyed"));
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto root = Spawn(R"({"name":"root","components":[{"type":"Probe"}],"children":[
        {"name":"original","components":[{"type":"Probe","peer":"inner",
            "onPoke":[{"target":"#inner","method":"Note"},{"target":"..","method":"Note","argument":"told"}]}],
         "children":[{"name":"inner","components":[{"type":"Probe","peer":"#root"}]}]}]})");

    const Ref<Probe> copy = Instantiate(root->Find("original")->Get<Probe>(), root);
    // The new name tells the copied inner object from the original in the hooks below.
    copy->Peer->Object().SetName("copied");
    TakeHooks();
    // The first listener has no argument of its own and passes on "poked"; the second replaces it
    // with "told".
    copy->OnPoke.Raise("poked");

    EXPECT_EQ(copy->Peer->Object().Parent(), &copy->Object());
    // The root lies outside the copied part, so the inner probe of the copy still refers to the
    // same one as the original.
    EXPECT_EQ(copy->Peer->Peer, root->Get<Probe>());
    EXPECT_THAT(TakeHooks(), ElementsAre("copied poked", "root told"));
}

TEST_F(SceneTest, ATemplateCanBeReusedWithChanges) {
    WriteAsset("templates/Ui/Card.json", R"({"size":[10,20],"components":[{"type":"Probe","hideIn":"a","dieIn":"b"}],
                                             "children":[{"name":"Title","children":[{"name":"Icon"}]}]})");
    const auto card = Spawn(R"({"children":[{"template":"Ui/Card","components":[{"type":"Probe","dieIn":"c"}],
                               "children":[{"name":"Extra"}],"overrides":{"Title/Icon":{"tag":"Star"}}}]})")
                          ->Find("Card");
    EXPECT_EQ(card->Size(), Vec2(10, 20));
    // The component is merged member by member: "a" stays from the template and "c" replaces "b".
    EXPECT_EQ(card->Get<Probe>()->HideIn + card->Get<Probe>()->DieIn, "ac");
    // Added children follow those of the template, so "Title" is at 0 and "Extra" at 1.
    EXPECT_EQ(card->Child(1)->Name(), "Extra");
    EXPECT_EQ(Scenes::FindByTag("Star"), card->Find("Title/Icon"));
}

TEST_F(SceneTest, ABadSceneNamesItsFileAndPlaceAndLoadsNothing) {
    WriteAsset("templates/Loop.json", R"({"children":[{"template":"Loop"}]})");
    // Each case pairs the members of object "a" with a part of the message they must cause. Two
    // children named "b" make "#b" ambiguous, hence "could be".
    const std::pair<std::string, const char*> cases[] = {
        {R"("components":[{"type":"Prob"}])", R"(scenes/S.json: a: unknown type "Prob")"},
        {R"("sise":1)", R"(a: unknown member "sise")"},
        {R"("components":[{"type":"Probe","peer":"#b"}])", R"(a: Probe.peer: unknown reference "#b")"},
        {R"("components":[{"type":"Probe","onPoke":[{"method":"Sing"}]}])", R"(Probe.onPoke: method "Sing")"},
        {R"("components":[{"type":"Image","sprite":"ui/none"}])", R"(a: Image.sprite: Unknown sprite "ui/none")"},
        {R"("components":[{"type":"Probe","peer":"#b"}],"children":[{"name":"b"},{"name":"b"}])", "could be"},
        {R"("template":"Loop")", "contains itself"},
        {R"("children":3)", "expected a list"},
    };
    for (const auto& [members, message] : cases) {
        WriteAsset("scenes/S.json", R"({"objects":[{"name":"a",)" + members + "}]}");
        EXPECT_THAT([] { Scenes::LoadNow("S"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // A frame gives any object left over from a failed load the chance to note a hook.
    RunFrame();
    EXPECT_FALSE(Scenes::IsLoaded("S"));
    EXPECT_THAT(TakeHooks(), IsEmpty());
}

TEST_F(SceneTest, AHeldLoadStopsShortAndAReplacingOneSparesWhatIsKept) {
    WriteAsset("scenes/Next.json", R"({"objects":[{"name":"new","components":[{"type":"Probe"}]}]})");
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    Scenes::KeepAcrossScenes(kept);
    // With scaled time standing still, the load must advance regardless.
    Time::SetScale(0);

    const auto load = Scenes::Load("Next");
    load->AllowActivation = false;
    RunFrames(10);
    // A held load stops at exactly this value, before any object of the scene is created.
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_THAT(TakeHooks(), IsEmpty());

    load->AllowActivation = true;
    // One frame suffices to activate the scene, and "old" goes while "kept" stays.
    RunFrame();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_FALSE(old);

    Scenes::Unload("Next");
    RunFrame();
    EXPECT_FALSE(Scenes::FindByName("new"));
    EXPECT_EQ(Scenes::FindByName("kept"), kept);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReportOnlyRealChanges) {
    const auto panel = Spawn(R"({"size":[200,100],"pivot":[0,0],"position":[10,10],"scale":2,"children":[
        {"name":"fill","stretch":[1,2,3,4],"components":[{"type":"Probe"}]},
        {"name":"corner","anchor":[1,1],"size":[20,20],"components":[{"type":"Probe"}]}]})");
    TakeHooks();
    panel->SetWidth(300);
    // The same width again changes nothing, so it must not add a second "rect".
    panel->SetWidth(300);

    // "corner" has a fixed size and merely moves along with its anchor, which is not a change of
    // its rectangle.
    EXPECT_THAT(TakeHooks(), ElementsAre("fill rect"));
    // The insets run left, top, right, bottom and are doubled by the scale: 10 + 2 * 1 = 12 and 10
    // + 2 * 4 = 18. The opposite corner is at 10 + 2 * (300 - 3) = 604 and 10 + 2 * (100 - 2) =
    // 206.
    EXPECT_EQ(panel->Find("fill")->WorldCorners()[0], Vec3(12, 18, 0));
    EXPECT_EQ(panel->Find("fill")->WorldCorners()[2], Vec3(604, 206, 0));
    EXPECT_EQ(panel->Find("corner")->WorldPosition(), Vec3(610, 210, 0));
}

TEST_F(SceneTest, AHookThatRemovesItsObjectOrItselfMakesNoNeighbourMissAResize) {
    // Removes just itself and leaves its object standing, unlike a probe with "dieIn".
    struct Quitter : Component {
        void OnRectChanged() override { DestroyNow(Ref<Component>(this)); }
    };
    const auto panel = Spawn(R"({"size":[100,100],"children":[
        {"name":"brief","stretch":0,"components":[{"type":"Probe"}]},{"name":"next","stretch":0}]})");
    panel->Find("brief")->Get<Probe>()->DieIn = "rect";
    // Added ahead of the probe, so the list of components shrinks right before the probe's turn.
    panel->Find("next")->Add<Quitter>();
    panel->Find("next")->Add<Probe>();
    TakeHooks();

    panel->SetWidth(300);

    EXPECT_EQ(panel->Find("next")->Size(), Vec2(300, 100));
    EXPECT_THAT(TakeHooks(), ElementsAre("brief rect", "brief disabled", "brief destroyed", "next rect"));
}

TEST_F(SceneTest, ACopyMadeUnderADyingParentGoesWithIt) {
    struct Spawner : Component {
        explicit Spawner(Ref<SceneObject>& copy) : Copy(copy) {}
        // Spawns under an object whose destruction is already in progress. The result goes to a
        // variable of the test, since the spawner itself does not survive.
        void OnDestroyed() override { Copy = Spawn("{}", &Object()); }
        Ref<SceneObject>& Copy;
    };
    Ref<SceneObject> copy;
    const auto parent = SceneObject::Create("parent");
    parent->Add<Spawner>(copy);

    DestroyNow(parent);
    // The copy outlives the call that destroyed its parent and is gone after the next frame.
    ASSERT_TRUE(copy);
    RunFrame();
    EXPECT_FALSE(copy);
}

TEST_F(SceneTest, HooksThatRearrangeTheTreeAtRandomStillComeInPairs) {
    // Answers each hook with a random change to the tree, which may trigger further hooks inside
    // the current one, and checks that enabling and disabling alternate. The budget, shared by all
    // of them, ends the recursion.
    struct Meddler : Component {
        Meddler(std::vector<Ref<SceneObject>>& objects, int& budget, int& living)
            : Objects(objects), Budget(budget), Living(living) {}

        // Returns a copy, because the list may grow and move its elements while the caller still
        // uses the object. The copy may refer to an object already destroyed.
        Ref<SceneObject> Any() const { return Objects[Random::Range(0, static_cast<int>(Objects.size()))]; }

        void Meddle() {
            const Ref<SceneObject> object = Any();
            const Ref<SceneObject> other = Any();
            // The budget is charged first, so picking a dead object uses up a turn too.
            if (--Budget < 0 || !object) {
                return;
            }
            const int choice = Random::Range(0, 12);
            if (choice == 0) {
                DestroyNow(object);
            } else if (choice == 1) {
                DestroyNow(object->Get<Meddler>());
            } else if (choice < 5) {
                // Choices 2 to 4 toggle, 5 and 6 reparent, 7 and 8 resize, and 9 to 11 add a
                // child. A new parent inside the object itself would close a loop, so that case
                // falls through to resizing.
                object->SetActive(!object->Active());
            } else if (choice < 7 && !(other && other->IsWithin(*object))) {
                object->SetParent(other);
            } else if (choice < 9) {
                // The budget drops with each call, so no two resizes in a round ask for the same
                // width.
                object->SetWidth(static_cast<float>(Budget));
            } else {
                // Creating the child can run hooks that destroy it at once, and so can stretching
                // it, which is why it is checked before each step.
                const Ref<SceneObject> child = Objects.emplace_back(SceneObject::Create("", object));
                if (child) {
                    child->Stretch();
                }
                if (child) {
                    child->Add<Meddler>(Objects, Budget, Living);
                }
            }
        }

        void OnCreated() override {
            // Counted before meddling, which may destroy this very component. The hooks here touch
            // no member after Meddle for the same reason.
            ++Living;
            Meddle();
        }
        void OnEnabled() override {
            // The exchange sets the flag and yields its former value, so two "enabled" hooks in a
            // row fail.
            EXPECT_FALSE(std::exchange(IsOn, true));
            Meddle();
        }
        void OnDisabled() override {
            EXPECT_TRUE(std::exchange(IsOn, false));
            Meddle();
        }
        void OnDestroyed() override {
            EXPECT_FALSE(IsOn);
            --Living;
            Meddle();
        }
        void MeddleWhileOn() {
            EXPECT_TRUE(IsOn && IsAlive());
            Meddle();
        }
        void OnStart() override { MeddleWhileOn(); }
        void OnUpdate() override { MeddleWhileOn(); }
        void OnRectChanged() override { MeddleWhileOn(); }
        void OnParentChanged() override { MeddleWhileOn(); }
        void OnChildrenChanged() override { MeddleWhileOn(); }

        std::vector<Ref<SceneObject>>& Objects;
        int& Budget;
        int& Living;
        bool IsOn = false;
    };

    constexpr int Rounds = 1000;
    // Zero keeps the hooks idle while the tree is built, as the first charge already takes the
    // budget below zero.
    int budget = 0;
    int living = 0;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<Ref<SceneObject>> objects{SceneObject::Create("")};
        for (size_t i = 0; i < 8; ++i) {
            // Halving the index gives objects 0 to 3 two children each: 1 and 2 go under 0, 3 and
            // 4 under 1, and so on.
            objects.push_back(SceneObject::Create("", objects[i / 2]));
            objects.back()->Add<Meddler>(objects, budget, living);
        }
        budget = 60;
        RunFrames(5);
        // Must come before the destruction below: a hook that still added objects would grow the
        // list during the loop over it.
        budget = 0;
        for (const Ref<Meddler>& meddler : Scenes::FindAll<Meddler>(Inactive::Include)) {
            EXPECT_EQ(meddler->IsOn, meddler->IsActiveAndEnabled());
        }
        // Goes through the whole list and not just the root, since objects may have been moved out
        // from under it.
        std::ranges::for_each(objects, [](const Ref<SceneObject>& object) { DestroyNow(object); });
        ASSERT_EQ(living, 0) << "round " << round;
    }
}

TEST_F(SceneTest, WhatTheLastHooksStartIsEndedWithTheRuntime) {
    // Overrides the probe's "destroyed" hook without noting it, so that entry is absent for
    // "kept".
    struct Heir : Probe {
        void OnDestroyed() override {
            const auto heir = SceneObject::Create("heir")->Add<Probe>();
            Scenes::KeepAcrossScenes(&heir->Object());
            heir->StartRoutine(heir->NoteLater());
            heir->NoteAfter(Delay(1)).Forget();
            Scenes::Load("Next");
        }
    };
    const auto kept = SceneObject::Create("kept");
    kept->Add<Heir>();
    Scenes::KeepAcrossScenes(kept);
    TakeHooks();

    Quit();

    // The heir is created and enabled during the shutdown, then ended in order. It gets no start,
    // and neither its routine nor its async method resumes.
    EXPECT_THAT(TakeHooks(),
                ElementsAre("kept disabled", "heir created", "heir enabled", "heir disabled", "heir destroyed"));
}

TEST_F(SceneTest, ANewParentKeepsWorldOrLocalValuesAsAsked) {
    const auto turned = Spawn(R"({"position":[100,0],"angle":90,"scale":2})");
    const auto staying = Spawn(R"({"position":[100,50]})");
    const auto following = Spawn(R"({"position":[10,0]})");
    staying->SetParent(turned, Keep::World);
    following->SetParent(turned, Keep::Local);

    // The world offset (0, 50) turned back by 90 degrees is (50, 0), and halved by the scale it is
    // (25, 0).
    EXPECT_LT(glm::distance(staying->LocalPosition(), Vec3(25, 0, 0)), 1e-3f);
    EXPECT_NEAR(staying->Angle(), -90, 1e-3f);
    EXPECT_EQ(staying->WorldScale(), Vec3(1));
    // The local (10, 0) doubles to (20, 0), turns to (0, 20) and lands at (100, 20).
    EXPECT_LT(glm::distance(following->WorldPosition(), Vec3(100, 20, 0)), 1e-3f);
    // "staying" is now a child of "turned", so this would close a loop.
    EXPECT_THROW(turned->SetParent(staying), std::logic_error);
}

} // namespace
} // namespace Bramblewick
