#pragma once

namespace Bramblewick {

/// Registers the engine's components and assets, so that data files can name them.
void RegisterEngineTypes();

} // namespace Bramblewick
