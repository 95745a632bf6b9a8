#pragma once

namespace Bramblewick {

/// Registers the social modules and the share link's record asset, so that data files can name them.
void RegisterBackendSocialTypes();

} // namespace Bramblewick
