#pragma once

namespace Bramblewick {

/// Registers the navigation's components and assets, so that data files can name them.
void RegisterNavigationTypes();

} // namespace Bramblewick
