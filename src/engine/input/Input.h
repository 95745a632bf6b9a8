#pragma once

#include "engine/input/InputFeed.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <span>

/// What the player does in this frame. The mouse is touch 0 while its button is held. Reading consumes nothing.
namespace Bramblewick::Input {

/// In the order of their ids.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when the index is not below `TouchCount()`.
const Touch& GetTouch(int index);

/// Where the mouse is, or where touch 0 last was.
Vec2 PointerPosition();
bool PointerWentDown();
bool PointerIsHeld();
bool PointerWentUp();
/// True when the pointer is the mouse, which also points at things while it presses nothing.
bool PointerHovers();

/// Notches turned in this frame. Unless they are claimed, they become a two-finger pinch over the next frames.
Vec2 Wheel();
void ClaimWheel();

bool WentDown(Key key);
bool IsHeld(Key key);
bool BackWentDown();
std::span<const Keystroke> Keystrokes();

/// Unscaled seconds since the player last moved, pressed, held, turned or typed anything; from the start until then.
double SecondsUntouched();
/// Whether the player did any of that in this frame.
bool WasTouchedThisFrame();

InputFeed& Feed();

} // namespace Bramblewick::Input
