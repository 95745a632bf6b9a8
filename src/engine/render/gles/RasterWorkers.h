#pragma once

#include "engine/render/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace Bramblewick {

/// A few threads that turn pictures into pixels. They belong to the window, which outlives the runtime and its pool.
/// Work that has not begun when they are destroyed is dropped.
class RasterWorkers {
public:
    using Work = std::packaged_task<Bitmap()>;

    RasterWorkers();

    /// Urgent work goes ahead of all that is waiting.
    void Add(Work work, bool urgent);

private:
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _workAdded;
    std::deque<Work> _queue;
    unsigned _busy = 0;
    std::vector<std::jthread> _threads;
};

} // namespace Bramblewick
