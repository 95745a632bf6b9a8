#pragma once

#include "engine/platform/Http.h"

namespace Bramblewick {

/// The real network.
std::shared_ptr<IHttpTransport> MakeCurlTransport();

} // namespace Bramblewick
