#pragma once

#include "e2e/ChildProcess.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "support/engine/TemporaryFolder.h"

#include <memory>

struct _XDisplay;
using Display = _XDisplay;

namespace Bramblewick {

/// An X server of its own and an empty home folder, on which the release programs run as they do for a player.
/// Its screen is large enough for a window of the default size.
class VirtualDesktop {
public:
    static constexpr Vec2i WindowSize{540, 960};

    VirtualDesktop();
    ~VirtualDesktop();

    [[nodiscard]] const std::filesystem::path& Home() const { return _home.Path(); }
    /// Runs a program of build/release/ on this desktop, with the home folder as its working folder.
    [[nodiscard]] ChildProcess::Command CommandFor(const std::string& program,
                                                   std::vector<std::string> arguments = {}) const;
    /// The same for a program elsewhere.
    [[nodiscard]] ChildProcess::Command CommandForFile(const std::filesystem::path& file,
                                                       std::vector<std::string> arguments = {}) const;

    /// Waits for the program to show its window, which the calls below then act on. Throws when it shows none.
    void AwaitWindowOf(ChildProcess& program);
    /// Positions are the window's pixels from its bottom left corner.
    void Click(Vec2 pixel) const;
    void Drag(Vec2 from, Vec2 to) const;
    /// Types into the window under the pointer, as there is no window manager to give it the focus. Keys are named as
    /// X names them ("Return").
    void Type(const std::string& word) const;
    void PressKey(const std::string& key) const;
    /// Asks the window to close, as the button in its title bar does.
    void CloseWindow() const;

    /// Presses the left button there and holds it down.
    void Press(Vec2 pixel) const;
    void Release() const;
    /// The window's size changes as when a person drags its corner. Positions stay those of the default size.
    void Resize(Vec2i size) const;
    /// Takes the window off the screen and brings it back, as minimising and restoring do.
    void Hide() const;
    void Restore() const;

    /// What the window shows, with the origin at the bottom left.
    [[nodiscard]] Bitmap Screenshot() const;

private:
    using DisplayHandle = std::unique_ptr<::Display, int (*)(::Display*)>;

    [[nodiscard]] DisplayHandle OpenDisplay() const;
    [[nodiscard]] std::string MoveTo(Vec2 pixel) const;
    std::string RunXdotool(const std::string& script) const;

    TemporaryFolder _home;
    ChildProcess _server;
    std::string _display;
    unsigned long _window = 0;
};

} // namespace Bramblewick
