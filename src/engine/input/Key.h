#pragma once

namespace Bramblewick {

/// The keys that mean something apart from the text they type. Escape is the phone's back key.
enum class Key { Escape, Return, KeypadEnter, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, F1 };

/// A typed character or a key going down, which repeats while the key is held.
struct Keystroke {
    /// Zero for a key.
    char32_t Character = 0;
    Key Pressed = Key::Escape;
    bool Control = false;
};

} // namespace Bramblewick
