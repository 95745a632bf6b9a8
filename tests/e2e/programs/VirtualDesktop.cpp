/*
 * Gives a test its own X server and plays the user on it. The constructor starts Xvfb and learns
 * the display number, the Command methods prepare programs that draw there, and AwaitWindowOf
 * finds the window. That has to come before any call that points at, changes or photographs the
 * window, since these use the stored window id. Mouse and keys go through xdotool, and the rest
 * through short Xlib connections. Positions and screenshots count y upwards from the bottom, while
 * X counts downwards.
 */
#include "e2e/programs/VirtualDesktop.h"

#include "engine/core/Text.h"
#include "support/engine/EngineTest.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace Bramblewick {

namespace {

// With the pause of 0.03 seconds before each step, a drag takes at least 0.15 seconds.
constexpr int DragSteps = 5;

/// Xvfb picks a free display number, and prints it when it is ready for clients.
ChildProcess::Command ServerCommand(const std::filesystem::path& folder) {
    // Descriptor 1 is the standard output, where the constructor reads the number. Each helper
    // connects and leaves again, and without -noreset the server would reset itself whenever its
    // last client left.
    return {.Arguments = {"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp", "-noreset"},
            .Folder = folder};
}

} // namespace

VirtualDesktop::VirtualDesktop() : _server(ServerCommand(Home())) {
    // The newline shows that the number is complete: a "1" read early might be the start of "12".
    const auto isReady = [this] { return _server.Output().ends_with('\n'); };
    // A server that ends cuts the wait short. The second look at isReady then tells success from
    // an early end or a timeout.
    if (!Eventually([&] { return isReady() || _server.HasEnded(); }) || !isReady()) {
        throw std::runtime_error("Xvfb does not start: " + _server.Errors());
    }
    _display = fmt::format(":{0}", std::stoi(_server.Output()));
}

VirtualDesktop::~VirtualDesktop() {
    _server.Stop(SIGTERM);
}

ChildProcess::Command VirtualDesktop::CommandFor(const std::string& program, std::vector<std::string> arguments) const {
    const std::filesystem::path file = EngineTest::SourceFolder() / "build/release" / program;
    if (!exists(file)) {
        throw std::runtime_error(file.string() + " is missing; build the release preset first, as ./run-tests does");
    }
    return CommandForFile(file, std::move(arguments));
}

ChildProcess::Command VirtualDesktop::CommandForFile(const std::filesystem::path& file,
                                                     std::vector<std::string> arguments) const {
    // By convention the first argument is the program itself.
    arguments.insert(arguments.begin(), file);
    // Left alone, the software renderer takes every core from the tests that run beside this one.
    return {.Arguments = std::move(arguments),
            .Environment = {{"DISPLAY", _display}, {"HOME", Home()}, {"LP_NUM_THREADS", "2"}},
            .Folder = Home()};
}

void VirtualDesktop::AwaitWindowOf(ChildProcess& program) {
    std::string found;
    // The output stays empty until a visible window matches, and otherwise lists one id per line.
    const auto search = [&] { return !(found = RunXdotool("search --onlyvisible --name Bramblewick")).empty(); };
    if (!Eventually([&] { return program.HasEnded() || search(); }) || found.empty()) {
        throw std::runtime_error("The program shows no window. It wrote:\n" + program.Errors());
    }
    // Parsing stops at the first newline, so the first match is taken. A program started later has
    // another window and needs this call again.
    _window = std::stoul(found);
}

void VirtualDesktop::Click(Vec2 pixel) const {
    RunXdotool(MoveTo(pixel) + " click 1");
}

void VirtualDesktop::Drag(Vec2 from, Vec2 to) const {
    std::string script = MoveTo(from) + " mousedown 1";
    for (int step = 1; step <= DragSteps; ++step) {
        // The steps lie at 1/5, 2/5 and so on, and the last is exactly `to`. From x 0 to 100 the
        // pointer passes 20, 40, 60 and 80, so the program sees it move with the button held.
        script += " sleep 0.03 " + MoveTo(Lerp(from, to, static_cast<float>(step) / DragSteps));
    }
    RunXdotool(script + " mouseup 1");
}

// The word must not contain a space, as RunXdotool splits its script there.
void VirtualDesktop::Type(const std::string& word) const {
    RunXdotool("type --delay 40 " + word);
}

void VirtualDesktop::PressKey(const std::string& key) const {
    RunXdotool("key " + key);
}

// That button is a window manager's, and there is none here. The xdotool of Debian 12 can only destroy a window.
void VirtualDesktop::CloseWindow() const {
    const DisplayHandle display = OpenDisplay();
    // This is the message by which a window manager asks a program to close its window, so the
    // program can shut down in its own way.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = _window,
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask, X delivers the event to the client that created the window.
    // Closing the connection on return also flushes the request, here as in the methods below.
    XSendEvent(display.get(), _window, False, NoEventMask, &event);
}

// The server keeps the button down after xdotool has ended, until Release.
void VirtualDesktop::Press(Vec2 pixel) const {
    RunXdotool(MoveTo(pixel) + " mousedown 1");
}

void VirtualDesktop::Release() const {
    RunXdotool("mouseup 1");
}

void VirtualDesktop::Resize(Vec2i size) const {
    const DisplayHandle display = OpenDisplay();
    XResizeWindow(display.get(), _window, static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
}

// Without a window manager nothing would answer a request to minimise.
void VirtualDesktop::Hide() const {
    const DisplayHandle display = OpenDisplay();
    XUnmapWindow(display.get(), _window);
}

void VirtualDesktop::Restore() const {
    const DisplayHandle display = OpenDisplay();
    XMapWindow(display.get(), _window);
}

Bitmap VirtualDesktop::Screenshot() const {
    const DisplayHandle display = OpenDisplay();
    // The size is asked for anew each time, as Resize may have changed it.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), _window, &attributes);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), _window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    // Xvfb's screen of depth 24 keeps a pixel in four bytes: blue, green, red and one unused.
    if (!image || image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
        throw std::runtime_error("Cannot read the window's pixels");
    }
    Bitmap shot(image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        // Row 0 of the bitmap is the bottom one, which X stores last: for a height of 900, y 0
        // reads row 899. Rows are bytes_per_line apart, which may be more than their pixels fill.
        const char* row = image->data + static_cast<std::ptrdiff_t>(image->height - 1 - y) * image->bytes_per_line;
        for (int x = 0; x < image->width; ++x) {
            const auto* pixel = reinterpret_cast<const std::uint8_t*>(row + 4 * x);
            shot.At(x, y) = {pixel[2], pixel[1], pixel[0], 255};
        }
    }
    return shot;
}

VirtualDesktop::DisplayHandle VirtualDesktop::OpenDisplay() const {
    DisplayHandle display(XOpenDisplay(_display.c_str()), &XCloseDisplay);
    if (!display) {
        throw std::runtime_error("Cannot open the display " + _display);
    }
    return display;
}

// Turns y over for xdotool, so that 0 becomes the bottom edge. It reckons with WindowSize and not
// with the current height, so positions fit a window of that height.
std::string VirtualDesktop::MoveTo(Vec2 pixel) const {
    return fmt::format("mousemove --window {0} {1:.0f} {2:.0f}", _window, pixel.x, WindowSize.y - pixel.y);
}

std::string VirtualDesktop::RunXdotool(const std::string& script) const {
    ChildProcess xdotool(ChildProcess::Command{
        .Arguments = Text::Split("xdotool " + script, ' '), .Environment = {{"DISPLAY", _display}}, .Folder = Home()});
    // Waiting keeps the actions in order and the output complete. The exit code is ignored, so a
    // search without a match simply returns an empty text.
    xdotool.Wait();
    return xdotool.Output();
}

} // namespace Bramblewick
