/*
 * Starts tweens on one scene object, moves time on by whole frames and checks where the property
 * lands. Counted hooks a tween's completion to a shared counter, so a test can add up endings over
 * several tweens. The fixture's Living is the listener for the callbacks.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> _object = SceneObject::Create("Card");
    Living _listener;
    int _completions = 0;

    Tween Counted(const Tween& tween) {
        return tween.OnComplete(&_listener, [this] { ++_completions; });
    }
};

TEST_F(TweenTest, EasesOutByDefaultAlsoWhileInactiveAndEndsExactly) {
    int updates = 0;
    _object->SetActive(false);
    const Tween tween = Counted(Tweens::Scale(_object, 0.3f, 0.5f)).OnUpdate(&_listener, [&] { ++updates; });
    RunFrames(15);
    // Fifteen of the thirty frames are half the time. The default easing gives 1 - 0.5 * 0.5 =
    // 0.75 of the way there, so the scale has lost 0.75 of 0.7.
    EXPECT_NEAR(_object->LocalScale().x, 1 - 0.7f * 0.75f, 1e-4f);
    RunFrames(20);
    EXPECT_EQ(_object->LocalScale(), Vec3(0.3f));
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, TheNewestOnAPropertyWinsEvenWithoutDuration) {
    Counted(Tweens::WorldPosition(_object, {100, 0, 0}, 1));
    const Tween size = Tweens::SizeDelta(_object, {10, 10}, 1);
    // A zero duration writes the value at once. It also ends the world position tween, whose
    // completion must not count, while the size tween is on another property and plays on.
    Counted(Tweens::LocalPosition(_object, {-5, 0, 0}, 0));
    EXPECT_EQ(_object->LocalPosition().x, -5);
    EXPECT_TRUE(size.IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(_object->LocalPosition().x, -5);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, AnImagesOpacityReplacesItsTintButNotThatOfItsGroup) {
    const auto image = _object->Add<Image>();
    const auto group = _object->Add<OpacityGroup>();
    Tweens::Opacity(group, 0.25f, 1);
    Tweens::Tint(image, Color::Black(), 1);
    // Replaces the tint before a frame has run, so the colour is still white and only alpha
    // changes.
    Tweens::Opacity(image, 0.5f, 1);
    RunSeconds(2);
    EXPECT_EQ(image->Tint(), Color::White().WithAlpha(0.5f));
    EXPECT_EQ(group->Opacity(), 0.25f);
}

TEST_F(TweenTest, CompletesOnDemandButNotWhenKilledOrItsTargetIsGone) {
    const Tween completed = Counted(Tweens::Scale(_object, 2, 1));
    completed.Complete();
    // A second Complete must not raise the count again.
    completed.Complete();
    EXPECT_EQ(_object->LocalScale().x, 2);

    // Even a tween without duration can be killed before it reports completion.
    Counted(Tweens::SizeDelta(_object, {10, 10}, 0)).Kill();
    Counted(Tweens::Scale(_object, 3, 1));
    Destroy(_object);
    RunSeconds(2);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenOrThrow) {
    ExpectError("broken");
    Tweens::SizeDelta(_object, {1, 1}, 0).OnComplete(&_listener, [] { throw std::runtime_error("broken"); });
    // The callback starts a tween on the very property whose tween is just ending, and the new one
    // must survive that.
    Tweens::Scale(_object, 2, 0).OnComplete(&_listener, [this] { Counted(Tweens::Scale(_object, 3, 0.1f)); });
    RunSeconds(1);
    EXPECT_EQ(_object->LocalScale().x, 3);
    EXPECT_EQ(_completions, 1);
}

} // namespace
} // namespace Bramblewick
