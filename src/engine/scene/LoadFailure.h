#pragma once

#include "engine/core/Event.h"

namespace Bramblewick::Scenes {

/// Raised with the error when a scene that loads over several frames cannot be read. A program ends on it.
Event<std::exception_ptr>& OnLoadFailed();

} // namespace Bramblewick::Scenes
