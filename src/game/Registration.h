#pragma once

namespace Bramblewick {

/// Registers the game's components and assets, and those of the board and the help center, which the game scene is
/// made of too.
void RegisterGameTypes();

} // namespace Bramblewick
