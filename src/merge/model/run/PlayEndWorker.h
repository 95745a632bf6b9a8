#pragma once

#include <functional>
#include <future>
#include <thread>

namespace Bramblewick::MergePackage {

/// The thread that sleeps through one play run and announces its end.
/// The owner waits while the announcement runs, so its handlers race with nothing on the owner's thread.
class PlayEndWorker {
public:
    explicit PlayEndWorker(std::function<void()> announceEnd);
    /// Joins the thread. A run that was not finished ends unannounced.
    ~PlayEndWorker();

    /// Wakes the thread and returns once the announcement is over. Later calls do nothing.
    void Finish();

private:
    void Stop(bool announce);

    std::promise<bool> _stop;
    std::thread _thread;
};

} // namespace Bramblewick::MergePackage
