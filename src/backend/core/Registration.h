#pragma once

namespace Bramblewick {

/// Registers the backend client's facade, modules and record assets, so that data files can name them.
void RegisterBackendCoreTypes();

} // namespace Bramblewick
