#pragma once

#include <cstdint>

/// Frame time. Game time follows the scale; unscaled time does not. For dates, see `Clock`.
namespace Bramblewick::Time {

/// Game seconds since the previous frame.
float Delta();
float UnscaledDelta();

/// Game seconds since the runtime started, as of the start of this frame.
double Now();
double UnscaledNow();

/// The number of the current frame; 0 until the first one starts.
int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

int TargetFrameRate();
/// A rate of 0 or less selects the default of 60.
void SetTargetFrameRate(int framesPerSecond);

/// Starts the next frame. A long stall counts as a third of a second of game time. The frame loop calls it.
void Advance(float elapsedSeconds);

} // namespace Bramblewick::Time
