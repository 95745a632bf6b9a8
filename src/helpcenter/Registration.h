#pragma once

namespace Bramblewick {

/// Makes the components and assets of the help and privacy center known to data files.
void RegisterHelpCenterTypes();

} // namespace Bramblewick
