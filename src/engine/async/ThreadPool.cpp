/*
 * Runs work on worker threads and delivers the outcomes in a frame step. `Queue` lists a job, a
 * worker runs it without the lock and moves it to the finished list, and `DeliverResults` settles
 * the state that the caller holds. One mutex guards both lists, the idle count and the joining
 * flag.
 */
#include "engine/async/ThreadPool.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace Bramblewick {
namespace {

/// Jobs move between lists and are made and destroyed on the main thread only, with all they have captured.
class ThreadPool : public Living {
public:
    ThreadPool() {
        Runtime::Current().AddFrameStep(FramePhase::Waiting, this, [this] { DeliverResults(); });
        Runtime::Current().AddShutdownStep(ShutdownPhase::Waiting, this, [this] { JoinWorkers(); });
    }

    ~ThreadPool() override { JoinWorkers(); }

    AsyncState::Pointer Queue(std::function<std::any(const CancellationToken&)> work) {
        auto state = AsyncState::Make();
        const std::scoped_lock lock(_mutex);
        _queued.push_back({std::move(work), state});
        // A worker that was notified but has not woken still counts as idle, but its job still
        // counts as queued. With two queued and one idle, a thread is added.
        if (_queued.size() > _idleWorkers) {
            _workers.emplace_back([this] { Work(); });
        }
        _wakeUp.notify_one();
        return state;
    }

private:
    struct Job {
        std::function<std::any(const CancellationToken&)> Work;
        AsyncState::Pointer State;
        // Filled in by the worker. `State` is left to the main thread, as settling it runs its
        // listeners.
        AsyncState Result;
    };

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idleWorkers;
            _wakeUp.wait(lock, [this] { return !_queued.empty() || _joining; });
            --_idleWorkers;
            // Only joining ends the wait with an empty queue, so jobs queued before it still run.
            if (_queued.empty()) {
                return;
            }
            std::list<Job> taken;
            // Splicing relinks the node, so the job is neither copied nor destroyed on the worker.
            taken.splice(taken.end(), _queued, _queued.begin());
            lock.unlock();
            Run(taken.front());
            lock.lock();
            _finished.splice(_finished.end(), taken);
        }
    }

    void Run(Job& job) const {
        try {
            job.Result.Succeed(job.Work(_runtimeEnding.Token()));
        } catch (const OperationCancelled&) {
            job.Result.Cancel();
        } catch (...) {
            job.Result.Fail(std::current_exception());
        }
    }

    std::list<Job> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    void DeliverResults() {
        // Settles without holding the lock, since a listener may queue more work, which locks the
        // mutex again.
        for (const Job& job : TakeFinished()) {
            job.State->SettleLike(job.Result);
        }
    }

    void JoinWorkers() {
        _runtimeEnding.Cancel();
        {
            const std::scoped_lock lock(_mutex);
            _joining = true;
        }
        _wakeUp.notify_all();
        // Destroying a `std::jthread` joins it. The lock must be free here, because workers need
        // it to finish.
        _workers.clear();
        _finished.clear();
    }

    CancellationSource _runtimeEnding;
    std::mutex _mutex;
    std::condition_variable _wakeUp;
    std::list<Job> _queued;
    std::list<Job> _finished;
    size_t _idleWorkers = 0;
    bool _joining = false;
    std::vector<std::jthread> _workers;
};

} // namespace

AsyncState::Pointer QueueOnPool(std::function<std::any(const CancellationToken&)> work) {
    return Service<ThreadPool>().Queue(std::move(work));
}

} // namespace Bramblewick
