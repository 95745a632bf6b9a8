#pragma once

namespace Bramblewick {

/// Registers the UI's components for data files.
void RegisterUiTypes();

} // namespace Bramblewick
