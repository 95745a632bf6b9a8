/*
 * Checks how clips write to scene objects over time, from a single sample up to players, timelines
 * and animator graphs. ClipTest registers the Gauge component as a target and gives its player two
 * clips: Rise, which takes the level from 0 to 10 in a second, and Hold, which loops at 100. Two
 * such different values make it plain from the level alone which clip is writing, and with what
 * weight during a fade. Steps of a quarter second keep the sums exact, so many results are
 * compared without tolerance.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Ornaments.h"
#include "engine/animation/Timeline.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both levels start at -1, a value neither Rise nor Hold writes, so an untouched field can be told
// from one set to 0. LevelAtLateUpdate keeps what a late update saw, which shows whether the clip
// wrote earlier in the frame.
struct Gauge : Component {
    float Level = -1;
    float LevelAtLateUpdate = -1;
    Color Tint;
    std::string Caption;
    std::vector<std::string> Heard;

    // These names are what tracks and events use to reach the members.
    static void Describe(Fields<Gauge>& fields) {
        fields.Add("level", &Gauge::Level).Add("tint", &Gauge::Tint).Add("caption", &Gauge::Caption);
        fields.Method("Hear", &Gauge::Hear).Method("Vanish", &Gauge::Vanish);
    }

    void Hear(const std::string& word) { Heard.push_back(word); }
    // Destroys the object at once and not at the end of the frame, the hardest case for a player
    // that is still working on it.
    void Vanish() { DestroyNow(&Object()); }
    void OnLateUpdate() override { LevelAtLateUpdate = Level; }
};

struct Padding {
    virtual ~Padding() = default;
};

// With Padding as first base, the Gauge part does not begin where the whole object does. A track
// that wrote through an unadjusted pointer would miss its field.
struct FineGauge : Padding, Gauge {};

class ClipTest : public EngineTest {
protected:
    ClipTest() {
        // The type has to be registered before the clips are defined, because loading a clip looks
        // up the types its tracks name.
        TypeRegistry::Add<Gauge>("Gauge");
        Define("Rise", R"("tracks": {"Gauge.level": [[0, 0], [1, 10, "Linear"]]})");
        // A lone key at 0 gives no length of its own, so the clip states one.
        Define("Hold", R"("loop": true, "length": 1, "tracks": {"Gauge.level": [[0, 100]]})");
        _gauge = _object->Add<Gauge>();
        _player = _object->Add<ClipPlayer>();
        _player->AddClip(Assets::Load<Clip>("clips/Rise"));
        _player->AddClip(Assets::Load<Clip>("clips/Hold"));
    }

    // Loads the clip right away, so a malformed definition throws here and not at the first play.
    static std::shared_ptr<Clip> Define(const std::string& name, const std::string& members) {
        Assets::Provide("clips/" + name, R"({"type": "Clip", )" + members + "}");
        return Assets::Load<Clip>("clips/" + name);
    }

    /// Four to a second, which sum up exactly.
    void RunQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame(0.25f);
        }
    }

    Ref<SceneObject> _object = SceneObject::Create("Root");
    Ref<Gauge> _gauge;
    Ref<ClipPlayer> _player;
};

// At 1 s the position is half way to (8, 4) and keeps its z of 7, which no key names. A wildcard
// reaches both A and B, text holds its last key until the next, and tracks whose object or
// component is absent are passed over.
TEST_F(ClipTest, TracksWriteOnlyWhatTheyName) {
    const auto clip = Define("All", R"("tracks": {
        "position": [[0, [0, 0]], [2, [8, 4], "Linear"]],
        "Row/*:scale.y": [[0, 3]],
        "Row/B:Gauge.tint": [[0, "#000000"], [2, "#FF0000", "Linear"]],
        "Row/B:Gauge.caption": [[0.5, "early"], [1.5, "late"]],
        "Row/A:active": [[0, true], [1, false]],
        "Row/A:Gauge.level": [[0, 1]],
        "Missing:angle": [[0, 1]]})");
    const auto root = Spawn(R"({"position": [0, 0, 7], "children": [
        {"name": "Row", "children": [{"name": "A"}, {"name": "B"}]}]})");
    const auto gauge = root->Find("Row/B")->Add<FineGauge>();

    clip->Sample(*root, 1);
    // No length is given, so the latest key decides it.
    EXPECT_EQ(clip->Length(), 2);
    EXPECT_EQ(root->LocalPosition(), Vec3(4, 2, 7));
    EXPECT_EQ(root->Find("Row/A")->LocalScale(), Vec3(1, 3, 1));
    EXPECT_EQ(root->Find("Row/B")->LocalScale(), Vec3(1, 3, 1));
    EXPECT_FALSE(root->Find("Row/A")->Active());
    EXPECT_EQ(gauge->Tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(gauge->Caption, "early");
}

// Addresses are checked against the registered fields while loading, with no scene object at hand.
// The message must name all three parts, as a clip may hold many tracks.
TEST_F(ClipTest, ABadTrackNamesTheFileTheTrackAndTheCause) {
    const std::vector<std::array<std::string, 3>> cases{
        {"Gage.level", "[]", "unknown field or type \"Gage\""},
        {"A:Gauge.height", "[]", "unknown field \"height\""},
        {"size.z", "[]", "no part \"z\""},
        {"Gauge.caption.x", "[]", "no part \"x\""},
        {"angle", R"([[0, "steep"]])", "a number"},
        {"angle", "[0, 1]", "a key such as"},
    };
    for (const auto& [address, keys, cause] : cases) {
        // Doubled braces are fmt's way to write a single one, so the first case becomes "tracks":
        // {"Gage.level": []}.
        const std::string members = fmt::format(R"("tracks": {{"{0}": {1}}})", address, keys);
        EXPECT_THAT([&] { Define("Bad", members); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(HasSubstr("clips/Bad.json"), HasSubstr(address), HasSubstr(cause))));
    }
}

TEST_F(ClipTest, PlaysAtOnceBeforeLateUpdatesAndLeavesItsLastPose) {
    _player->Play("Rise");
    EXPECT_TRUE(_player->IsPlaying("Rise"));
    // The first pose is written by Play itself, before a frame has run.
    EXPECT_EQ(_gauge->Level, 0);
    RunFrames(30);
    EXPECT_NEAR(_gauge->LevelAtLateUpdate, 5, 1e-3f);

    // Playing a clip that is already running carries on from where it is. Started over, it would
    // stand at 5 after these 30 frames and not have ended at 10.
    _player->Play("Rise");
    RunFrames(30);
    EXPECT_FALSE(_player->IsPlaying());
    EXPECT_EQ(_gauge->Level, 10);

    _player->Play("Rise");
    EXPECT_EQ(_gauge->Level, 0);
    ExpectError("no clip \"Fall\"");
    // An unknown name is reported and leaves the current clip running.
    _player->Play("Fall");
    EXPECT_TRUE(_player->IsPlaying("Rise"));
}

TEST_F(ClipTest, HoldsRunsBackAndSeeks) {
    // Time and speed may be set before Play, which keeps them. At speed 0 the clip holds its pose
    // and still counts as playing.
    ClipPlayback& rise = _player->State("Rise");
    rise.SetNormalizedTime(0.5f);
    rise.SetSpeed(0);
    _player->Play("Rise");
    RunQuarters(8);
    EXPECT_TRUE(rise.IsPlaying());
    EXPECT_EQ(_gauge->Level, 5);

    // Half a second remains on the way back, so the clip ends at its start within three quarters.
    rise.SetSpeed(-1);
    RunQuarters(3);
    EXPECT_FALSE(rise.IsPlaying());
    EXPECT_EQ(_gauge->Level, 0);

    _player->Play("Rise");
    rise.SetSpeed(1);
    // Seeking a playing clip writes the pose at once; the clip ends with the next frame.
    rise.SetNormalizedTime(1);
    EXPECT_EQ(_gauge->Level, 10);
    RunFrame();
    EXPECT_FALSE(_player->IsPlaying());
}

TEST_F(ClipTest, FadesIntoAQueuedClipUnlessAnotherIsPlayed) {
    _player->Play("Rise");
    _player->Queue("Hold", 0.5f);
    // Rise ends exactly here and Hold enters with no weight yet, so the level is still 10. A
    // quarter into the half-second fade both weigh half: 5 + 50 = 55.
    RunQuarters(4);
    EXPECT_FALSE(_player->IsPlaying("Rise"));
    EXPECT_TRUE(_player->IsPlaying("Hold"));
    EXPECT_EQ(_gauge->Level, 10);
    RunQuarters(1);
    EXPECT_EQ(_gauge->Level, 55);
    RunQuarters(9);
    EXPECT_EQ(_gauge->Level, 100);

    _player->Queue("Hold");
    // Playing another clip throws the queue away, or Hold would follow once Rise is done. Half way
    // through the fade Rise stands at 2.5 and Hold at 100, which makes 51.25.
    _player->CrossFade("Rise", 0.5f);
    RunQuarters(1);
    EXPECT_EQ(_gauge->Level, 51.25f);
    RunQuarters(3);
    EXPECT_FALSE(_player->IsPlaying("Hold"));
    EXPECT_FALSE(_player->IsPlaying());
}

TEST_F(ClipTest, ActivationRestartsTheDefaultClipAndAnInactivePlayerNeverBlocks) {
    const auto object = Spawn(R"({"components": [
        {"type": "ClipPlayer", "clips": ["clips/Hold"], "clip": "clips/Rise", "playOnActivation": true},
        {"type": "Gauge"}]})");
    const auto player = object->Get<ClipPlayer>();
    RunQuarters(2);
    object->SetActive(false);
    RunQuarters(1);
    object->SetActive(true);
    RunQuarters(1);
    // One quarter of Rise from its beginning gives 2.5; had it resumed, the level would be higher.
    EXPECT_EQ(object->Get<Gauge>()->Level, 2.5f);

    object->SetActive(false);
    // An inactive player writes the pose but does not count as playing, so code that waits for the
    // end is not stuck. The clip asked for is the one that starts on activation.
    player->Play("Hold");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object->Get<Gauge>()->Level, 100);
    object->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Hold"));
}

// The first play finds no child. The second must look again to reach the new ones, and then get
// over losing one of them while it runs.
TEST_F(ClipTest, TargetsAreFoundAtEveryPlayAndMayVanish) {
    const auto clip = Define("Children", R"("tracks": {"*:Gauge.level": [[0, 0], [1, 4, "Linear"]]})");
    _player->Play(clip);
    RunQuarters(4);
    const auto kept = SceneObject::Create("Kept", _object)->Add<Gauge>();
    const auto lost = SceneObject::Create("Lost", _object)->Add<Gauge>();
    _player->Play(clip);
    lost->Vanish();
    RunQuarters(2);
    EXPECT_EQ(kept->Level, 2);
}

TEST_F(ClipTest, EachEventFiresOncePerPass) {
    // Listed out of order on purpose, since events fire by time. The last one, at 0.5, also sets
    // the length of the clip.
    const std::string events = R"("events": [{"time": 0.5, "method": "Hear", "argument": "end"},
                                             {"time": 0, "method": "Hear", "argument": "start"},
                                             {"time": 0.25, "method": "Hear", "argument": "middle"}])";
    _player->Play(Define("Once", events));
    RunQuarters(4);
    EXPECT_THAT(std::exchange(_gauge->Heard, {}), ElementsAre("start", "middle", "end"));

    _player->State("Once").SetNormalizedTime(1);
    // A single step now covers 2.5 s, far more than the clip, and still has to fire the three
    // events once, in reverse.
    _player->State("Once").SetSpeed(-10);
    _player->Play("Once");
    RunQuarters(2);
    EXPECT_THAT(std::exchange(_gauge->Heard, {}), ElementsAre("end", "middle", "start"));

    _player->Play(Define("Looped", R"("loop": true, )" + events));
    // One second is two laps of 0.5 s. At exactly 1 s the second lap has ended, but the start of a
    // third has not fired.
    RunQuarters(4);
    EXPECT_THAT(_gauge->Heard, ElementsAre("start", "middle", "end", "start", "middle", "end"));
}

TEST_F(ClipTest, AnEventMayDestroyTheObjectAndAMissingMethodIsReported) {
    ExpectError("\"Unheard\"");
    // Hear comes after Vanish, so the player has to notice that its object is gone before going
    // on. The missing method before them is reported and does not stop the rest.
    _player->Play(Define("Last", R"("events": [{"method": "Unheard"}, {"method": "Vanish"}, {"method": "Hear"}])"));
    RunFrames(2);
    EXPECT_FALSE(_object);
}

// Untouched for six seconds, the ornament is half way through the lap from 4 to 8 s, which it finishes.
TEST_F(ClipTest, AnOrnamentFinishesItsLapWhenLeftUntouchedAndGoesOnAtTheNextTouch) {
    _player->AddClip(Define("Swell", R"("loop": true, "ornament": true, "tracks": {
        "Gauge.level": [[0, 0], [4, 10, "Linear"]]})"));
    _player->Play("Swell");
    // One second more than the resting time, three seconds into the second lap: 10 * 3 / 4 = 7.5.
    RunQuarters(static_cast<int>(Ornaments::RestAfterSeconds * 4) + 4);
    EXPECT_NEAR(_gauge->Level, 7.5f, 1e-3f);
    // Two seconds on, the lap has ended and the level rests at the clip's start. The clip still
    // counts as playing, which lets a touch move it again.
    RunQuarters(8);
    EXPECT_EQ(_gauge->Level, 0);
    EXPECT_TRUE(_player->IsPlaying("Swell"));

    Input::Feed().MouseMove({1, 1});
    // Half a second into a lap of four: 10 / 8 = 1.25.
    RunQuarters(2);
    EXPECT_NEAR(_gauge->Level, 1.25f, 1e-3f);
    RunQuarters(static_cast<int>(Ornaments::RestAfterSeconds * 4) + 8);
    EXPECT_EQ(_gauge->Level, 0);

    // Running back, it rests where its lap began.
    _player->State("Swell").SetSpeed(-1);
    Input::Feed().MouseMove({2, 2});
    RunQuarters(2);
    EXPECT_NEAR(_gauge->Level, 8.75f, 1e-3f);
    RunQuarters(static_cast<int>(Ornaments::RestAfterSeconds * 4) + 8);
    EXPECT_EQ(_gauge->Level, 0);
    EXPECT_TRUE(_player->IsPlaying("Swell"));
}

TEST_F(ClipTest, ATimelineWritesNothingWhilePaused) {
    const auto timeline = _object->Add<Timeline>();
    timeline->SetClip(Assets::Load<Clip>("clips/Rise"));
    timeline->Play();
    RunQuarters(1);
    timeline->Pause();
    // A mark that a write during the pause would overwrite. The two paused seconds do not count
    // either: after resuming, the clip is at 0.5 s and the level at 5.
    _gauge->Level = -1;
    RunQuarters(8);
    EXPECT_EQ(_gauge->Level, -1);
    timeline->Resume();
    RunQuarters(1);
    EXPECT_EQ(_gauge->Level, 5);
}

// Built on ClipTest because the graph loads Rise and Hold, which the base constructor defines
// before this member is initialised. Transitions without "from" apply in any state, and the one
// from Cheer to Idle, having no condition, waits for the clip to end.
class AnimatorTest : public ClipTest {
protected:
    Ref<Animator> _animator = Spawn(R"({"components": [{"type": "Gauge"}, {"type": "Animator", "graph": {
        "states": [{"name": "Idle", "clip": "clips/Hold"}, {"name": "Cheer", "clip": "clips/Rise"},
                   {"name": "Away", "tag": "Hidden"}],
        "transitions": [{"to": "Cheer", "trigger": "cheer"}, {"from": "Cheer", "to": "Idle"},
                        {"to": "Away", "if": "Gone", "afterClip": true},
                        {"from": "Away", "to": "Idle", "unless": "Gone"}]}}]})")
                                  ->Get<Animator>();
};

// Unknown and empty triggers are ignored without an error. After exactly one second Cheer is still
// the state, at time 1 with its last pose written, so code that polls can see it finished.
TEST_F(AnimatorTest, ATriggerIsUsedOnceAndTheFinishedStateIsSeenBeforeItIsLeft) {
    _animator->SetTrigger("unknown");
    _animator->SetTrigger("");
    _animator->SetTrigger("cheer");
    RunQuarters(4);
    EXPECT_EQ(_animator->StateName(), "Cheer");
    EXPECT_EQ(_animator->NormalizedTime(), 1);
    EXPECT_EQ(_animator->Object().Get<Gauge>()->Level, 10);

    RunQuarters(10);
    EXPECT_EQ(_animator->StateName(), "Idle");
    // The time goes on counting over the laps of a loop. A trigger that was not used up would have
    // led back to Cheer.
    EXPECT_EQ(_animator->NormalizedTime(), 2.5f);
}

TEST_F(AnimatorTest, FlagsLeadToTaggedStatesAndActivationStartsOver) {
    _animator->SetFlag("Gone", true);
    // The flag is set, but the transition waits for a full lap of Hold, so the tag is still empty
    // here.
    RunQuarters(4);
    EXPECT_THAT(_animator->StateTag(), IsEmpty());
    RunQuarters(4);
    EXPECT_EQ(_animator->StateTag(), "Hidden");
    // Away has no clip and counts as finished from the start.
    EXPECT_EQ(_animator->NormalizedTime(), 1);
    _animator->SetFlag("Gone", false);
    RunFrame();
    EXPECT_EQ(_animator->StateName(), "Idle");

    _animator->SetTrigger("cheer");
    RunFrame();
    // This second trigger is still pending when the object is switched off. Activation drops it
    // along with the current state and begins again in Idle.
    _animator->SetTrigger("cheer");
    _animator->Object().SetActive(false);
    _animator->Object().SetActive(true);
    RunFrame();
    EXPECT_EQ(_animator->StateName(), "Idle");
}

// State names are resolved on loading, so a wrong one shows up before the transition is first
// taken.
TEST_F(AnimatorTest, ATransitionToAnUnknownStateIsRefused) {
    Assets::Provide("Broken", R"({"type": "AnimatorGraph", "transitions": [{"to": "Nowhere"}]})");
    EXPECT_THAT([] { Assets::Load<AnimatorGraph>("Broken"); }, testing::ThrowsMessage<DataError>(HasSubstr("Nowhere")));
}

} // namespace
} // namespace Bramblewick
