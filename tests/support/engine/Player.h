#pragma once

#include "engine/input/Key.h"
#include "engine/render/Bitmap.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {

/// Plays as a person would: through the real input, at the places where things really are on the screen. Every action
/// runs the frames it takes. What a person could not do, such as tapping a hidden, covered or off-screen button, throws
/// `std::runtime_error` with the reason, which fails the test.
class Player {
public:
    /// An object, a component's object, or the path of an active object as for `Find`.
    class Target {
    public:
        Target(const char* path) : _path(path) {}
        Target(std::string path) : _path(std::move(path)) {}
        Target(Ref<SceneObject> object) : _object(std::move(object)) {}
        Target(SceneObject& object) : _object(&object) {}
        template <std::derived_from<Component> T>
        Target(const Ref<T>& component) : _object(&component->Object()) {}

        /// None when there is no such object.
        Ref<SceneObject> Find() const;
        Ref<SceneObject> Require() const;

    private:
        std::string _path;
        Ref<SceneObject> _object;
    };

    explicit Player(EngineTest& test) : _test(test) {}

    /// The active object whose path ends in this one, as "Ok" and "Panel/Ok" do for "Canvas/Panel/Ok". "Popup//Ok"
    /// allows any objects in between. Of several, the first that can be tapped, or else the first. Throws for none.
    static Ref<SceneObject> Find(std::string_view path);
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Find(path)->Get<T>();
    }
    static bool Exists(std::string_view path);

    /// The text of the first label on or below the target.
    static std::string TextOf(const Target& target);
    /// The texts of all enabled labels on active objects, in scene order.
    static std::vector<std::string> Texts();

    /// The pixel at the middle of the target's rectangle or collider.
    static Vec2 PositionOf(const Target& target);
    /// Whether a press at that pixel would reach it.
    static bool CanTap(const Target& target);

    void Tap(const Target& target);
    void TapAt(Vec2 pixel);
    /// Runs frames until it can be tapped first, for example while a popup slides in.
    void TapWhenReady(const Target& target, float seconds = 10);

    /// These press, move over that many frames and release at once, so that a scroll view glides on.
    void Drag(const Target& from, const Target& to, int frames = 12);
    void DragBy(const Target& target, Vec2 pixels, int frames = 12);
    void DragAt(Vec2 from, Vec2 to, int frames = 12);

    /// The steps of a gesture with the mouse, for a test that looks in between.
    void Press(const Target& target);
    void PressAt(Vec2 pixel);
    void MoveTo(Vec2 pixel, int frames = 1);
    void Release();
    /// Takes the touch away, as the system does for an incoming call.
    void CancelTouches();

    /// Two fingers side by side around `centre`, from one distance to another.
    void Pinch(Vec2 centre, float fromDistance, float toDistance, int frames = 12);
    void TurnWheel(Vec2 pixel, float notches);

    /// Types into whatever is being edited; the second form taps a field first.
    void Type(std::string_view text);
    void Type(const Target& field, std::string_view text);
    void PressKey(Key key, bool control = false);
    void Back() { PressKey(Key::Escape); }

    /// Draws the screen through the real back end and saves it as `<name>.png` in the folder BRAMBLEWICK_SCREENSHOTS,
    /// by default build/screenshots.
    static Bitmap Screenshot(std::string_view name);

private:
    EngineTest& _test;
    Vec2 _mouse{};
};

} // namespace Bramblewick
