#pragma once

namespace Bramblewick {

/// Registers the commerce and economy assets and components, so that data files can name them. The template "Fernhold"
/// needs it.
void RegisterEconomyTypes();

} // namespace Bramblewick
