#include "engine/render/gles/RasterWorkers.h"

#include <malloc.h>

namespace Bramblewick {

namespace {

constexpr unsigned MostThreads = 4;

/// Each thread frees a picture's scratch pixels into a heap arena of its own, where the pages stay resident, unused,
/// long after the picture went to the device. Handed back once all threads are done, they no longer add to the peak.
void ReturnFreedPages() {
    malloc_trim(0);
}

} // namespace

RasterWorkers::RasterWorkers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads);
    while (_threads.size() < count) {
        _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

void RasterWorkers::Add(Work work, bool urgent) {
    const std::scoped_lock lock(_mutex);
    _queue.insert(urgent ? _queue.begin() : _queue.end(), std::move(work));
    _workAdded.notify_one();
}

void RasterWorkers::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_workAdded.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        Work work = std::move(_queue.front());
        _queue.pop_front();
        ++_busy;
        lock.unlock();
        work();
        lock.lock();
        if (--_busy == 0 && _queue.empty()) {
            lock.unlock();
            ReturnFreedPages();
            lock.lock();
        }
    }
}

} // namespace Bramblewick
