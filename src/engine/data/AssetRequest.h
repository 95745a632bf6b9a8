#pragma once

#include "engine/async/Async.h"
#include "engine/data/Assets.h"

namespace Bramblewick::Assets {

/// Like `Find`, but the asset is read in the next frame.
template <class T>
Async<std::shared_ptr<T>> Request(std::string name) {
    co_await NextFrame();
    co_return Find<T>(name);
}

} // namespace Bramblewick::Assets
