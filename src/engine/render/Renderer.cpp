/*
 * Builds the scene's draw list in the draw phase and hands it to the presenter, whose answer
 * decides whether later frames are skipped. `DrawFrame` drives this, while `Build` can also be
 * called directly and leaves the resting counters alone.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/World.h"

namespace Bramblewick {

Renderer::Renderer() {
    Runtime::Current().AddFrameStep(FramePhase::Draw, this, [this] { DrawFrame(); });
}

void Renderer::DrawFrame() {
    if (!_presenter) {
        return;
    }
    if (Input::WasTouchedThisFrame()) {
        _unchangedFrames = 0;
    }
    // The skip counter grows only while resting: it reaches 1 and 2 on skipped frames, and at 3
    // the frame is built.
    if (_unchangedFrames >= UnchangedFramesBeforeResting && ++_framesSkipped < RestingInterval) {
        return;
    }
    _framesSkipped = 0;
    if (_presenter(Build())) {
        ++_presentedCount;
        _unchangedFrames = 0;
    } else {
        ++_unchangedFrames;
    }
}

Renderer& Renderer::Instance() {
    return Service<Renderer>();
}

const DrawList& Renderer::Build() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the background is black and the world is left out, but the overlay is
    // still drawn.
    _list.Begin(Screen::Size(), camera ? camera->Background() : Color::Black());
    if (camera) {
        Service<World>().Draw(_list, *camera);
    }
    if (_overlay) {
        _overlay->Draw(_list);
    }
    return _list;
}

} // namespace Bramblewick
