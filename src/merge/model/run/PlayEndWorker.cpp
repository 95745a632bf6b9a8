/*
 * Holds a thread blocked on a future until it is told whether to announce the end, then joins it.
 */
#include "merge/model/run/PlayEndWorker.h"

#include "engine/core/Log.h"

namespace Bramblewick::MergePackage {

PlayEndWorker::PlayEndWorker(std::function<void()> announceEnd)
    : _thread([shouldAnnounce = _stop.get_future(), announceEnd = std::move(announceEnd)]() mutable {
          if (shouldAnnounce.get()) {
              Log::Guarded(announceEnd);
          }
      }) {}

PlayEndWorker::~PlayEndWorker() {
    Stop(false);
}

void PlayEndWorker::Finish() {
    Stop(true);
}

void PlayEndWorker::Stop(bool announce) {
    // After the first join this is false, so the promise is never set twice, which would throw.
    if (_thread.joinable()) {
        _stop.set_value(announce);
        _thread.join();
    }
}

} // namespace Bramblewick::MergePackage
