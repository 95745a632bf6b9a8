/*
 * Opens a 540x960 OpenGL ES window that is only cleared, and prints the readings that the game's
 * figures are set against. The first frame is drawn and reported whatever the arguments are. The
 * first argument then chooses between timing 120 more frames, sitting still for 10 s, or ending at
 * once.
 */
#include "harness/Timings.h"
#include "probes/Readings.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Bramblewick::Benchmarks {
namespace {

constexpr int Frames = 120;

SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void DrawFrame(SDL_Window* window) {
    SDL_PumpEvents();
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Waits until the GPU has finished, so that its work counts towards this frame.
    glFinish();
}

void MeasureFrames(SDL_Window* window) {
    Timings frames;
    for (int frame = 0; frame < Frames; ++frame) {
        frames.Measure([window] { DrawFrame(window); });
    }
    Readings::Print(Readings::UsualFrame, frames.Median());
    Readings::Print(Readings::LongestFrame, frames.Longest());
    Readings::PrintPeakMemory();
}

} // namespace
} // namespace Bramblewick::Benchmarks

// The floor of the game's figures: a window of the same size that is only cleared.
int main(int argc, char** argv) {
    using namespace Bramblewick::Benchmarks;
    SDL_Window* window = OpenWindow();
    if (!window) {
        fmt::print(stderr, "Cannot open a window: {0}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    DrawFrame(window);
    Readings::Print(Readings::FirstFrameAt, NowMilliseconds());
    if (argc > 1 && argv[1] == Readings::WholeRun) {
        MeasureFrames(window);
    } else if (argc > 1 && argv[1] == Readings::Still) {
        // CPU time over elapsed time: 0.05 s of work in 10 s gives 0.5 percent.
        const double cpuBefore = Readings::CpuSeconds();
        SDL_Delay(Readings::StillSeconds * 1000);
        const double percent = (Readings::CpuSeconds() - cpuBefore) * 100 / Readings::StillSeconds;
        // This window has neither village nor board, so one measurement serves as the floor for
        // both.
        Readings::Print(Readings::StillVillageCpu, percent);
        Readings::Print(Readings::StillBoardCpu, percent);
    }
}
