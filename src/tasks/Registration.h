#pragma once

namespace Bramblewick {

/// Registers the assets of the tasks engine, so that data files can name them.
void RegisterTaskTypes();

} // namespace Bramblewick
