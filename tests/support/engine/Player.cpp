/*
 * Turns targets into pixels and feeds mouse, touch and key events to the engine's input, running
 * frames in between. A path is looked up anew at each use; MiddleOf then finds the pixel and
 * Obstacle checks that a press there would arrive. ReachablePosition joins these steps and throws
 * with the reason, while methods that take a bare pixel skip the check. Mouse gestures are built
 * from PressAt, MoveTo and Release, with _mouse carrying the position from one to the next.
 */
#include "support/engine/Player.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/world/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/EventSystem.h"

namespace Bramblewick {
namespace {

// Matches from the last name backwards, going up one parent for each slash. For "Popup//Ok" the
// object must be Ok, which leaves "Popup/" for its parent. The trailing slash lets that parent or
// one further up be Popup, so an Ok directly inside Popup matches too.
bool EndsInPath(const SceneObject* object, std::string_view path) {
    if (!object) {
        return false;
    }
    if (path.ends_with('/')) {
        return EndsInPath(object, path.substr(0, path.size() - 1)) || EndsInPath(object->ParentPointer(), path);
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object->Name() == path;
    }
    return object->Name() == path.substr(slash + 1) && EndsInPath(object->ParentPointer(), path.substr(0, slash));
}

Vec2 MiddleOf(const SceneObject& object) {
    // Objects on a canvas are placed by their rectangle, and so is everything when there is no
    // main camera. Others go through the camera, by the collider's center if there is one, since
    // an object's origin can lie outside its shape.
    if (Canvas::RootOf(object) || !Camera::Main()) {
        return Canvas::ScreenTransformOf(object).ToScreen(object.LocalRect().Center());
    }
    const Ref<Collider> collider = object.GetInDescendants<Collider>();
    return Camera::Main()->WorldToScreen(collider ? collider->WorldCenter() : object.WorldPosition());
}

/// Why a press would not reach the object; none when it would.
std::optional<std::string> Obstacle(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return "it is inactive";
    }
    const Vec2 pixel = MiddleOf(object);
    if (!Rect{{}, Screen::Size()}.Contains(pixel)) {
        return fmt::format("it is off screen, at ({0}, {1})", pixel.x, pixel.y);
    }
    const std::vector<PointerHit> hits = EventSystem::HitsAt(pixel);
    if (hits.empty()) {
        return "nothing takes pointers there";
    }
    const SceneObject& top = *hits.front().Object;
    // The first hit takes the press. It may lie within the object, as a label does on a button.
    // The reverse also counts if the hit handles presses and the object does not: pressing the
    // label then reaches the button around it.
    const bool isFaceOfHandler = object.IsWithin(top) && !object.Get<IPressHandler>() && top.Get<IPressHandler>();
    if (!top.IsWithin(object) && !isFaceOfHandler) {
        return "the press would go to " + top.Path();
    }
    return std::nullopt;
}

Vec2 ReachablePosition(const Player::Target& target) {
    const Ref<SceneObject> object = target.Require();
    if (const auto obstacle = Obstacle(*object)) {
        throw std::runtime_error(fmt::format("Cannot press {0}: {1}", object->Path(), *obstacle));
    }
    return MiddleOf(*object);
}

} // namespace

Ref<SceneObject> Player::Target::Find() const {
    if (_path.empty()) {
        return _object;
    }
    std::vector<Ref<SceneObject>> matches;
    Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
        if (EndsInPath(&object, _path)) {
            matches.emplace_back(&object);
        }
        return false;
    });
    // The stable partition keeps the search order within both groups. A blocked match is still
    // returned when nothing better exists, so that the caller can report what blocks it.
    if (matches.size() > 1) {
        std::ranges::stable_partition(matches, [](const Ref<SceneObject>& match) { return !Obstacle(*match); });
    }
    return matches.empty() ? nullptr : matches.front();
}

Ref<SceneObject> Player::Target::Require() const {
    if (Ref<SceneObject> object = Find()) {
        return object;
    }
    throw std::runtime_error(_path.empty() ? "The target does not exist" : "No active object at " + _path);
}

Ref<SceneObject> Player::Find(std::string_view path) {
    return Target(std::string(path)).Require();
}

bool Player::Exists(std::string_view path) {
    return static_cast<bool>(Target(std::string(path)).Find());
}

std::string Player::TextOf(const Target& target) {
    return target.Require()->GetInDescendants<Label>()->Text();
}

std::vector<std::string> Player::Texts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (label->Enabled()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

Vec2 Player::PositionOf(const Target& target) {
    return MiddleOf(*target.Require());
}

bool Player::CanTap(const Target& target) {
    const Ref<SceneObject> object = target.Find();
    return object && !Obstacle(*object);
}

void Player::Tap(const Target& target) {
    TapAt(ReachablePosition(target));
}

void Player::TapAt(Vec2 pixel) {
    PressAt(pixel);
    Release();
}

void Player::TapWhenReady(const Target& target, float seconds) {
    std::optional<Vec2> lastPosition;
    const auto standsStill = [&] {
        // Two checks in a row must find the target tappable and less than a pixel apart: at x =
        // 100, 103 and 103.4 the third one passes. A blocked check clears the position, so the
        // comparison starts over.
        const auto position = CanTap(target) ? std::optional(PositionOf(target)) : std::nullopt;
        const auto before = std::exchange(lastPosition, position);
        return position && before && glm::distance(*position, *before) < 1;
    };
    // When the time runs out, the tap reports what is in the way.
    static_cast<void>(_test.RunUntil(standsStill, seconds));
    Tap(target);
}

void Player::Drag(const Target& from, const Target& to, int frames) {
    // Only the start has to be reachable; the end may be covered. Both are measured before the
    // press, so the end does not follow a target that moves during the drag.
    DragAt(ReachablePosition(from), PositionOf(to), frames);
}

void Player::DragBy(const Target& target, Vec2 pixels, int frames) {
    const Vec2 start = ReachablePosition(target);
    DragAt(start, start + pixels, frames);
}

void Player::DragAt(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    MoveTo(to, frames);
    Release();
}

void Player::Press(const Target& target) {
    PressAt(ReachablePosition(target));
}

void Player::PressAt(Vec2 pixel) {
    _mouse = pixel;
    Input::Feed().MouseMove(pixel);
    Input::Feed().MouseButton(true);
    _test.RunFrame();
}

void Player::MoveTo(Vec2 pixel, int frames) {
    const Vec2 start = std::exchange(_mouse, pixel);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step lands on the end itself: 4 frames from 0 to 100 give 25, 50, 75 and 100.
        Input::Feed().MouseMove(Lerp(start, pixel, static_cast<float>(frame) / static_cast<float>(frames)));
        _test.RunFrame();
    }
}

void Player::Release() {
    Input::Feed().MouseButton(false);
    _test.RunFrame();
}

void Player::CancelTouches() {
    Input::Feed().CancelAll();
    _test.RunFrame();
}

void Player::Pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    const auto report = [&](void (InputFeed::*what)(std::int64_t, Vec2), float distance) {
        (Input::Feed().*what)(1, centre - Vec2(distance / 2, 0));
        (Input::Feed().*what)(2, centre + Vec2(distance / 2, 0));
        _test.RunFrame();
    };
    report(&InputFeed::TouchDown, fromDistance);
    for (int frame = 1; frame < frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        report(&InputFeed::TouchMove, Lerp(fromDistance, toDistance, progress));
    }
    // Feeding the end distance outside the loop reaches it even with one frame, when the loop does
    // not run. With 12 frames the whole pinch takes 14, counting touch down and touch up.
    report(&InputFeed::TouchMove, toDistance);
    report(&InputFeed::TouchUp, toDistance);
}

void Player::TurnWheel(Vec2 pixel, float notches) {
    _mouse = pixel;
    Input::Feed().MouseMove(pixel);
    Input::Feed().Wheel({0, notches});
    _test.RunFrame();
}

void Player::Type(std::string_view text) {
    Input::Feed().Text(text);
    _test.RunFrame();
}

void Player::Type(const Target& field, std::string_view text) {
    // The tap runs two frames, so the field can take the focus before the text arrives.
    Tap(field);
    Type(text);
}

void Player::PressKey(Key key, bool control) {
    Input::Feed().KeyDown(key, control);
    Input::Feed().KeyUp(key);
    _test.RunFrame();
}

Bitmap Player::Screenshot(std::string_view name) {
    const char* chosen = std::getenv("BRAMBLEWICK_SCREENSHOTS");
    const std::filesystem::path folder = chosen ? chosen : EngineTest::SourceFolder() / "build/screenshots";
    Bitmap picture = TakeScreenshot();
    picture.SavePng(folder / (std::string(name) + ".png"));
    return picture;
}

} // namespace Bramblewick
