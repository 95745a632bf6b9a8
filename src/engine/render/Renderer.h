#pragma once

#include "engine/core/Living.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <functional>

namespace Bramblewick {

/// What is drawn over the world: the canvases.
class Overlay {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Overlay() = default;
};

/// Turns the scene into one draw list per frame: the world as the main camera sees it, then the overlay.
/// There is one per runtime.
class Renderer : public Living {
public:
    /// Returns whether it showed the list, which it need not do when the screen shows the same already.
    using Presenter = std::function<bool(const DrawList&)>;

    /// Use `Instance`.
    Renderer();

    static Renderer& Instance();

    /// The overlay must stay alive for as long as frames are drawn.
    void SetOverlay(Overlay* overlay) { _overlay = overlay; }

    /// Once this many frames in a row have shown nothing new, and as many have passed since the player last touched the
    /// game, only every `RestingInterval`-th frame is built and handed to the presenter, until one shows something new
    /// or the player touches the game. A change that comes of itself then shows at most two frames late; one that
    /// answers a touch within half a second, at once.
    static constexpr int UnchangedFramesBeforeResting = 30;
    static constexpr int RestingInterval = 3;

    /// Receives the list in the draw phase of each frame, or of every third one while the screen rests. Without a
    /// presenter, as in tests, that phase does nothing.
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    /// Builds the list for the scene as it stands. It is valid until the next frame.
    const DrawList& Build();

    /// How many lists the presenter has shown.
    std::int64_t PresentedCount() const { return _presentedCount; }

private:
    void DrawFrame();

    DrawList _list;
    std::int64_t _presentedCount = 0;
    int _unchangedFrames = 0;
    int _framesSkipped = 0;
    Overlay* _overlay = nullptr;
    Presenter _presenter;
};

} // namespace Bramblewick
