#pragma once

namespace Bramblewick {

/// Registers the dialogue player's components and assets, so that data files can name them.
void RegisterDialogueTypes();

} // namespace Bramblewick
