#pragma once

namespace Bramblewick {

/// Registers the game's components and assets, and those of the board, which its scenes are made of too.
void RegisterGameTypes();

} // namespace Bramblewick
