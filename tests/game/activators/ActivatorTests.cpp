/*
 * Checks how activators show and hide an object: when the clips start, when the object counts as
 * active, and when the callbacks run. Three short clips make the progress readable from positions,
 * as x moves during a show or hide and y is 5 once the idle clip plays. Each test builds an object
 * from JSON, makes a request, runs the clock and compares the positions and the list of callbacks
 * heard. Single, array and animator-driven activators go through similar steps, so their
 * differences in delays and callbacks stand out.
 */
#include "engine/render/world/Collider.h"
#include "game/Registration.h"
#include "game/activators/AnimatedActivator.h"
#include "game/activators/AnimationActivator.h"
#include "game/activators/ObjectExtensions.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick::WendleCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActivatorTest : public EngineTest {
protected:
    ActivatorTest() {
        RegisterGameTypes();
        // x tells how far the clip is: half a second into "In" it is 15. "Out" runs the same way
        // back, and "Idle" leaves x alone.
        WriteAsset("data/In.json", R"({"type": "Clip", "tracks": {"position.x": [[0, 10], [1, 20, "Linear"]]}})");
        WriteAsset("data/Out.json", R"({"type": "Clip", "tracks": {"position.x": [[0, 20], [1, 10, "Linear"]]}})");
        WriteAsset("data/Idle.json", R"({"type": "Clip", "loop": true, "tracks": {"position.y": [[0, 5], [1, 5]]}})");
    }

    /// An object with a clip player and a collider, and two children with clip players.
    CustomActivator& Make(const std::string& activator) {
        Object = Spawn(R"({"components": [{"type": "ClipPlayer"}, {"type": "Collider"}, )" + activator + R"(],
            "children": [{"name": "A", "components": [{"type": "ClipPlayer"}]},
                         {"name": "B", "components": [{"type": "ClipPlayer"}]}]})");
        // The reference belongs to the object held in Object, so another call to Make() may leave
        // it dangling.
        return *Object->Get<CustomActivator>();
    }

    // The extra fields are put in just before the closing brace, so they must begin with a comma.
    CustomActivator& MakeSingle(const std::string& more = "") {
        return Make(R"({"type": "AnimationActivator", "m_animClipShow": "In", "m_animClipIdle": "Idle",
                        "m_animClipHide": "Out")" +
                    more + "}");
    }

    // The JSON ends in an open "type", so the argument must begin with the quoted type name.
    // Further fields may follow it.
    CustomActivator& MakeArray(const std::string& typeAndMore) {
        return Make(R"({"m_animation": ["A", "B"], "m_animClipShow": ["In", "In"], "m_animClipIdle": ["Idle"],
                        "m_animClipHide": ["Out", "Out"], "type": )" +
                    typeAndMore + "}");
    }

    // The callback keeps its own copy of the word but points to the fixture, so it must not
    // outlive the test.
    ActivatorCallback Note(std::string what) {
        return [this, what] { Heard.push_back(what); };
    }

    Vec2 PositionOf(const char* path) const { return Object->Find(path)->AnchoredPosition(); }
    bool Collides() const { return Object->Get<Collider>()->Enabled(); }

    Ref<SceneObject> Object;
    std::vector<std::string> Heard;
};

TEST_F(ActivatorTest, AShowHoldsItsFirstFrameForTheDelayThenPlaysAndIdles) {
    // A default delay other than 0 wins over the 2 seconds passed to Show(); with a default of 0
    // the argument counts.
    for (const auto& [defaultDelay, effective] : {std::pair{"0.5", 0.5f}, std::pair{"0", 2.0f}}) {
        SCOPED_TRACE(defaultDelay);
        Heard.clear();
        CustomActivator& activator = MakeSingle(std::string(R"(, "m_defaultDelay": )") + defaultDelay);
        activator.Show(2, Note("shown"));
        // The checks fall 0.1 s before the clip starts, 0.5 s into it and 0.1 s after its end.
        // Until the start the object already stands at the first frame, x = 10, but does not count
        // as active.
        RunSeconds(effective - 0.1f);
        EXPECT_EQ(PositionOf(".").x, 10);
        EXPECT_FALSE(activator.IsActive());
        RunSeconds(0.6f);
        EXPECT_NEAR(PositionOf(".").x, 15, 0.5);
        EXPECT_TRUE(activator.IsActive());
        EXPECT_THAT(Heard, IsEmpty());
        RunSeconds(0.6f);
        EXPECT_THAT(Heard, ElementsAre("shown"));
        EXPECT_EQ(PositionOf(".").y, 5);
    }
}

TEST_F(ActivatorTest, AHideInterruptsAShowAndOnlyItsFirstCallbackRuns) {
    CustomActivator& activator = MakeSingle(R"(, "m_dontMessWithColliders": false)");
    activator.Show({}, Note("shown"));
    RunSeconds(0.5f);
    activator.Hide(Note("hidden"));
    EXPECT_FALSE(activator.IsActive());
    // The collider goes off as the hide begins, not when it ends, so an object on its way out
    // cannot be hit.
    EXPECT_FALSE(Collides());
    RunSeconds(0.5f);
    // The first hide is half done. If this call started it again, the clip would be only 0.6 s in
    // at the next check and the object still active.
    activator.Hide(Note("hidden again"));
    RunSeconds(0.6f);
    EXPECT_FALSE(Object->Active());
    // The object is inactive, so this request does nothing and its callback is dropped.
    // CustomActivate() below does bring it back.
    activator.Show({}, Note("shown while inactive"));
    RunSeconds(1.1f);
    EXPECT_THAT(Heard, ElementsAre("hidden"));

    ObjectExtensions::CustomActivate(*Object, true);
    EXPECT_TRUE(ObjectExtensions::IsActivated(*Object));
    EXPECT_TRUE(Collides());
}

TEST_F(ActivatorTest, ARandomSpeedIsDrawnForEveryPlay) {
    CustomActivator& activator = MakeSingle(R"(, "m_randomAnimSpeed": {"Enabled": true})");
    std::set<float> speeds;
    for (int i = 0; i < 5; ++i) {
        activator.Show({}, nullptr);
        // A set keeps equal speeds once, so five entries mean that no play reused the speed of
        // another.
        speeds.insert(Object->Get<ClipPlayer>()->State("In").Speed());
    }
    EXPECT_EQ(speeds.size(), 5);
    EXPECT_THAT(speeds, testing::Each(testing::FloatNear(1, 0.1f)));
}

TEST_F(ActivatorTest, WithoutClipsOrAnActivatorARequestCompletesAtOnce) {
    for (const std::string type : {"AnimationActivator", "AnimationActivatorMulti", "OwlAnimationActivator", "Label"}) {
        SCOPED_TRACE(type);
        Heard.clear();
        Object = Spawn(R"({"components": [{"type": ")" + type + R"("}]})");
        // No frame runs in this test, so the callbacks must come within the calls themselves, even
        // with a delay of 3. "Label" is no activator and stands for an object without one.
        ObjectExtensions::CustomActivate(*Object, false, {}, Note("hidden"));
        EXPECT_FALSE(Object->Active());
        ObjectExtensions::CustomActivate(*Object, true, 3, Note("shown"));
        EXPECT_TRUE(Object->Active());
        EXPECT_THAT(Heard, ElementsAre("hidden", "shown"));
    }
}

TEST_F(ActivatorTest, TheMultiActivatorDelaysEachEntryAndCallsBackForEach) {
    CustomActivator& activator = MakeArray(R"("AnimationActivatorMulti", "m_defaultDelay": [0, 0.5])");
    activator.Show({}, Note("shown"));
    // At 1.2 s "A" is done and idles, while "B", which began at 0.5, is 0.7 s into its clip at x =
    // 17. Neither callback has come, although "A" has finished: both wait for the last entry,
    // which ends at 1.5.
    RunSeconds(1.2f);
    EXPECT_EQ(PositionOf("A"), Vec2(20, 5));
    EXPECT_NEAR(PositionOf("B").x, 17, 0.5);
    EXPECT_THAT(Heard, IsEmpty());
    RunSeconds(0.4f);
    EXPECT_THAT(Heard, ElementsAre("shown", "shown"));

    activator.Hide(nullptr);
    EXPECT_FALSE(Collides());
    RunSeconds(1.1f);
    EXPECT_FALSE(Object->Active());
}

TEST_F(ActivatorTest, TheOwlActivatorFadesItsEntriesInOneByOneAndCallsBackOnce) {
    CustomActivator& activator = MakeArray(R"("OwlAnimationActivator", "m_crossfadeTime": 0.3, "m_defaultDelay": 5)");
    // The argument counts here and not the default delay of 5, with which nothing would have moved
    // yet. At 0.45 s "A" has been playing for 0.25 s while "B" still holds its first frame.
    activator.Show(0.2f, Note("shown"));
    RunSeconds(0.45f);
    EXPECT_GT(PositionOf("A").x, 11);
    EXPECT_EQ(PositionOf("B").x, 10);
    EXPECT_FALSE(activator.IsActive());
    RunSeconds(1.3f);
    EXPECT_TRUE(activator.IsActive());
    // Two entries have played but there is one callback, unlike with the multi activator.
    EXPECT_THAT(Heard, ElementsAre("shown"));

    activator.Hide(Note("hidden"));
    activator.Hide(Note("hidden again"));
    RunSeconds(1.5f);
    EXPECT_THAT(Heard, ElementsAre("shown", "hidden"));
    EXPECT_FALSE(Object->Active());
}

TEST_F(ActivatorTest, TheAnimatedActivatorFollowsTheTagsOfItsAnimator) {
    CustomActivator& activator = Make(R"({"type": "AnimatedActivator", "m_defaultDelay": 5},
        {"type": "Animator", "graph": {
            "states": [{"name": "Away", "tag": "Hidden"}, {"name": "Coming", "clip": "In"},
                       {"name": "Here", "tag": "Showing"}, {"name": "Waving"}],
            "transitions": [{"from": "Away", "to": "Coming", "if": "Show"}, {"from": "Coming", "to": "Here"},
                            {"from": "Here", "to": "Waving", "trigger": "Wave"},
                            {"from": "Waving", "to": "Away", "unless": "Show"}]}})");
    activator.Show(0.5f, Note("shown"));
    // After the delay of 0.5 s the clip of "Coming" plays until 1.5. The object counts as active
    // during it, but the callback waits for the state tagged "Showing".
    RunSeconds(1);
    EXPECT_TRUE(activator.IsActive());
    EXPECT_THAT(Heard, IsEmpty());
    RunSeconds(0.7f);
    EXPECT_THAT(Heard, ElementsAre("shown"));

    Object->Get<AnimatedActivator>()->SetTrigger("Wave", 0.5f);
    // The trigger has a delay of its own: 0.4 s later the state is unchanged, and at 0.6 s it has
    // moved on.
    RunSeconds(0.4f);
    EXPECT_EQ(Object->Get<Animator>()->StateName(), "Here");
    RunSeconds(0.2f);
    EXPECT_EQ(Object->Get<Animator>()->StateName(), "Waving");

    // The graph leads to "Away" only from "Waving", once "Show" is off. The hide can therefore
    // finish within three frames because the trigger came first; from "Here" it would have to wait
    // for one.
    activator.Hide(Note("hidden"));
    RunFrames(3);
    EXPECT_THAT(Heard, ElementsAre("shown", "hidden"));
    EXPECT_FALSE(Object->Active());
    EXPECT_FALSE(Collides());
}

} // namespace
} // namespace Bramblewick::WendleCommon
