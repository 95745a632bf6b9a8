/*
 * Builds small scenes from JSON and checks projection, ray hits, draw order, presenting and
 * particles, largely by comparing pixels. The fixture provides a fixed screen and a camera. Tests
 * place objects in the world, turn world points into pixels through that camera, and then look up
 * colours in a screenshot or hits along a ray at those pixels. Where time matters, they run frames
 * or seconds between checks, and a presenter callback shows what the renderer hands over and when.
 */
#include "engine/animation/Ornaments.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/world/Collider.h"
#include "engine/render/world/WorldParticleEmitter.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using namespace testing;

class WorldTest : public EngineTest {
protected:
    // The camera is 10 above and 10 behind the origin and pitched down 45 degrees, so it looks
    // straight at the origin, which lands on the middle pixel (100, 150) of the 200 by 300 screen.
    // Tests rely on these numbers.
    WorldTest() {
        Screen::SetSize(200, 300);
        Spawn(
            R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "components": [{"type": "Camera", "fieldOfView": 60}]})");
    }

    // Drops the z that WorldToScreen also returns, so a point behind the camera can't be told
    // apart here.
    static Vec2 PixelOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

    // The component is passed as bare JSON fields; the doubled braces in the format string become
    // the braces around them. The position is set after spawning, so it replaces one given in the
    // JSON.
    static Ref<SceneObject> SpawnAt(Vec3 position, std::string_view component) {
        const Ref<SceneObject> object = Spawn(fmt::format(R"({{"components": [{{{0}}}]}})", component));
        object->SetLocalPosition(position);
        return object;
    }

    // Fractions of a pixel are cut off and alpha is left out of the result.
    static std::string ColorAt(const Bitmap& shot, Vec2 pixel) {
        const Pixel color = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return fmt::format("#{0:02X}{1:02X}{2:02X}", color.R, color.G, color.B);
    }
};

TEST_F(WorldTest, ProjectionAndRaysAgree) {
    EXPECT_LT(glm::distance(PixelOf({0, 0, 0}), Vec2(100, 150)), 0.01f);
    EXPECT_GT(PixelOf({1, 0, 0}).x, 100);
    EXPECT_GT(PixelOf({0, 0, 1}).y, 150);
    // This point lies behind the camera: its offset (0, 10, -20) runs against the view direction
    // (0, -1, 1), which must give a negative z.
    EXPECT_LT(Camera::Main()->WorldToScreen({0, 20, -30}).z, 0);
    const Vec3 topOfView = Camera::Main()->ScreenToRay({100, 300}).Direction;
    // The field of view is the full vertical angle, so the top edge looks 60 / 2 degrees higher
    // than the middle: 15 degrees below the horizon.
    EXPECT_NEAR(glm::degrees(std::asin(-topOfView.y)), 45 - 60 / 2, 0.01);

    const Vec3 point{3, 1, 4};
    const Ray ray = Camera::Main()->ScreenToRay(PixelOf(point));
    EXPECT_LT(glm::distance(ray.Direction, glm::normalize(point - ray.Origin)), 1e-4f);

    const auto sign = Spawn(R"({"position": [2, 1, 3], "rotation": [20, 30, 0], "scale": 0.5})");
    // Goes from a local point to the world, to a pixel and back, so a mistake in the rotation, the
    // scale or the perspective would show as a distance.
    const auto local = Camera::Main()->Project(sign->WorldMatrix()).ToLocal(PixelOf(sign->LocalToWorld({2, -1, 0})));
    EXPECT_LT(glm::distance(local.value(), Vec2(2, -1)), 1e-3f);
}

TEST_F(WorldTest, ARayHitsEnabledCollidersNearestFirst) {
    // All three colliders lie on the line from the origin through the camera: the second has its
    // centre at (0, 3, -3), and the third, at (0, 15, -15), is behind the camera and must not be
    // hit. The far one is spawned first, so spawn order can't pass for nearness.
    const auto far = SpawnAt({0, 0, 0}, R"("type": "Collider")");
    const auto near = SpawnAt({0, 0, -3}, R"("type": "Collider", "center": [0, 3, 0])");
    SpawnAt({0, 15, -15}, R"("type": "Collider")");
    const auto hitAt = [](Vec3 world) {
        std::vector<const SceneObject*> objects;
        for (const ColliderHit& hit : Collider::RaycastScreen(PixelOf(world))) {
            objects.push_back(&hit.Target->Object());
        }
        return objects;
    };
    EXPECT_THAT(hitAt({0, 0, 0}), ElementsAre(near.Get(), far.Get()));
    EXPECT_THAT(hitAt({1.2f, 0, 0}), IsEmpty());

    near->SetActive(false);
    // Tripling the scale makes the collider reach x = 1.2, which it missed before, so hits follow
    // the object's scale.
    far->SetLocalScale(Vec3(3));
    EXPECT_THAT(hitAt({1.2f, 0, 0}), ElementsAre(far.Get()));
    // A zero scale has no inverse matrix to bring the ray into local space; the result must still
    // be no hit.
    far->SetLocalScale({});
    EXPECT_THAT(hitAt({0, 0, 0}), IsEmpty());
}

TEST_F(WorldTest, GroundComesFirstThenOrderDepthAndTieBreak) {
    const auto post = [](Vec3 position, const char* fields) {
        SpawnAt(position, fmt::format(R"("type": "WorldSprite", "size": [2, 6], {0})", fields));
    };
    // In each pair the red post must win. The first is nearer, against a higher tieBreak; the
    // second is farther but has the higher sortingOrder; the third wins by tieBreak at equal z, so
    // the other's greater height does not count as depth. The flat lawn is spawned last with the
    // highest sortingOrder and still goes beneath them all.
    post({-3, 0, 0}, R"("tint": "#FF0000")");
    post({-3, 0, 1}, R"("tint": "#0000FF", "tieBreak": 9)");
    post({0, 0, 1}, R"("tint": "#FF0000", "sortingOrder": 1)");
    post({0, 0, 0}, R"("tint": "#0000FF")");
    post({3, 0, 0}, R"("tint": "#FF0000", "tieBreak": 1)");
    post({3, 1, 0}, R"("tint": "#0000FF")");
    // The lawn also reaches behind the camera.
    SpawnAt(
        {},
        R"("type": "WorldSprite", "pose": "Flat", "size": 400, "pivot": 0.5, "tint": "#00FF00", "sortingOrder": 5)");

    const Bitmap shot = TakeScreenshot();
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        // Fifty pixels above the foot, both posts of a pair overlap, so the colour tells which was
        // drawn last.
        EXPECT_EQ(ColorAt(shot, PixelOf({x, 0, 0}) + Vec2(0, 50)), "#FF0000") << x;
    }
    EXPECT_EQ(ColorAt(shot, {0, 0}), "#00FF00");
    EXPECT_EQ(ColorAt(shot, {199, 299}), "#00FF00");
}

TEST_F(WorldTest, OnlyWhatIsInViewReachesThePresenter) {
    const char* sprite = R"("type": "WorldSprite", "sprite": "test/frame", "flipX": true)";
    SpawnAt({0, 0, 0}, sprite);
    SpawnAt({50, 0, 0}, sprite);
    SpawnAt({0, 0, -50}, sprite);
    SpawnAt({1, 0, 0}, sprite)->SetActive(false);
    std::vector<std::size_t> vertexCounts;
    Renderer::Instance().SetPresenter([&](const DrawList& list) {
        vertexCounts.push_back(list.Vertices().size());
        return true;
    });
    RunFrames(2);
    // One sprite makes four vertices. The others are far to the side, behind the camera or
    // inactive, and add none in either frame.
    EXPECT_THAT(vertexCounts, ElementsAre(4, 4));
}

// Thirty frames that show nothing new make the screen rest; a touch has thirty frames looked at again, and a change
// ends the rest.
TEST_F(WorldTest, AScreenThatStaysTheSameIsLookedAtInEveryThirdFrameUntilItChangesOrIsTouched) {
    const auto object = SpawnAt({}, R"("type": "WorldSprite", "sprite": "test/frame")");
    std::vector<bool> looked;
    // Starts equal to the object's position, so the very first frame already counts as unchanged.
    Vec3 shown{};
    Renderer::Instance().SetPresenter([&](const DrawList&) {
        looked.back() = true;
        // Stores the current position and returns whether it differs from the one seen at the last
        // look, which is how the renderer learns of a change.
        return std::exchange(shown, object->LocalPosition()) != object->LocalPosition();
    });
    const auto run = [&](int frames) {
        looked.clear();
        for (int frame = 0; frame < frames; ++frame) {
            // The presenter overwrites this entry if it is called, so false marks a frame that was
            // skipped. The entry must exist before the frame runs.
            looked.push_back(false);
            RunFrame();
        }
        return looked;
    };
    EXPECT_EQ(run(Renderer::UnchangedFramesBeforeResting), std::vector(Renderer::UnchangedFramesBeforeResting, true));
    EXPECT_EQ(run(6), (std::vector{false, false, true, false, false, true}));

    Input::Feed().MouseMove({1, 1});
    EXPECT_EQ(run(Renderer::UnchangedFramesBeforeResting), std::vector(Renderer::UnchangedFramesBeforeResting, true));
    EXPECT_EQ(run(3), (std::vector{false, false, true}));

    object->SetLocalPosition({1, 0, 0});
    // The last run ended on a look, so the move goes unseen for two frames. The third finds it,
    // and from then on the frames are looked at one by one again.
    EXPECT_EQ(run(6), (std::vector{false, false, true, true, true, true}));
}

TEST_F(WorldTest, ParticlesRunTheirCycleAndRestartOnActivation) {
    const auto object = SpawnAt({}, R"("type": "WorldParticleEmitter",
        "particles": {"burst": 5, "rate": 10, "duration": 1.05, "lifetime": 2, "speed": 1, "spread": 0, "size": 2})");
    const ParticleSystem& particles = object->Get<WorldParticleEmitter>()->Particles;
    EXPECT_EQ(particles.Count(), 5);
    const Vec2 above = PixelOf({}) + Vec2(0, 35);
    // Right after the burst this spot is still empty; it turns white below, once particles have
    // risen to it.
    EXPECT_EQ(ColorAt(TakeScreenshot(), above), "#000000");

    RunSeconds(1.3f);
    // The rate adds one particle per 0.1 seconds, ten by 1.0, and the eleventh would come after
    // the duration of 1.05. With the burst of 5 that makes 15, none of them yet 2 seconds old.
    EXPECT_EQ(particles.Count(), 15);
    EXPECT_EQ(ColorAt(TakeScreenshot(), above), "#FFFFFF");
    RunSeconds(2);
    // At 3.3 seconds even a particle born at 1.05 has passed its lifetime, which ends at 3.05.
    EXPECT_FALSE(particles.IsPlaying());

    object->SetActive(false);
    object->SetActive(true);
    // Activation starts the cycle over and the burst is there at once, without running a frame.
    EXPECT_EQ(particles.Count(), 5);
}

TEST_F(WorldTest, AnOrnamentEmitsNothingWhileTheGameIsLeftUntouched) {
    const auto object = SpawnAt({}, R"("type": "WorldParticleEmitter",
        "particles": {"rate": 4, "loop": true, "ornament": true, "lifetime": 0.5})");
    const ParticleSystem& particles = object->Get<WorldParticleEmitter>()->Particles;
    RunSeconds(static_cast<float>(Ornaments::RestAfterSeconds) - 1);
    EXPECT_GT(particles.Count(), 0);
    // This goes half a second past the resting point, the lifetime of a particle, so the last ones
    // have gone. The system still counts as playing: resting holds back new particles without
    // ending the loop.
    RunSeconds(1.5f);
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_TRUE(particles.IsPlaying());

    Input::Feed().MouseMove({1, 1});
    RunSeconds(1);
    EXPECT_GT(particles.Count(), 0);
}

TEST_F(WorldTest, ParticlesOnACanvasCoverTheWorld) {
    SpawnAt({}, R"("type": "WorldSprite", "size": 4, "pivot": 0.5, "tint": "#0000FF")");
    Spawn(R"({"template": "Ui/Canvas", "children": [{"components": [{"type": "ParticleEmitter",
        "particles": {"sprite": "test/red-tile", "burst": 1, "size": 100, "spin": 90}}]}]})");
    RunFrames(2);
    const Bitmap shot = TakeScreenshot();
    // The particle hides the sprite in the middle, and at x = 120, beyond the particle's edge, the
    // blue sprite still shows.
    EXPECT_EQ(ColorAt(shot, {100, 150}), "#FF0000");
    EXPECT_EQ(ColorAt(shot, {120, 150}), "#0000FF");
}

} // namespace
} // namespace Bramblewick
