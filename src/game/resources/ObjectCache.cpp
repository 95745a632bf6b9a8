/*
 * Moves pooled instances between a list of those handed out and a queue of those given back.
 * Requests take from the front of the queue and returns join its back; `make` runs only when the
 * queue is empty.
 */
#include "game/resources/ObjectCache.h"

#include "engine/core/Lists.h"

namespace Bramblewick::JOV::Framework::Resources {

bool ObjectCacheBase::IsInActivePool(const Ref<Living>& obj) const {
    return Lists::Contains(activePool, obj, &Pooled::Instance);
}

bool ObjectCacheBase::IsInInActivePool(const Ref<Living>& obj) const {
    return Lists::Contains(inactivePool, obj, &Pooled::Instance);
}

Ref<Living> ObjectCacheBase::MoveToActive(TypeCheck isWanted, const std::function<Pooled()>& make) {
    if (inactivePool.empty()) {
        return activePool.emplace_back(make()).Instance;
    }
    Pooled oldest = std::move(inactivePool.front());
    inactivePool.pop_front();
    // An empty reference skips the type check and is handed out as it is.
    if (oldest.Instance && !isWanted(*oldest.Instance)) {
        throw std::bad_cast();
    }
    return activePool.emplace_back(std::move(oldest)).Instance;
}

void ObjectCacheBase::MoveToInactive(const Ref<Living>& inst) {
    // A second return of the same instance finds nothing here, so it cannot be queued twice.
    if (const auto found = std::ranges::find(activePool, inst, &Pooled::Instance); found != activePool.end()) {
        inactivePool.push_back(std::move(*found));
        activePool.erase(found);
    }
}

} // namespace Bramblewick::JOV::Framework::Resources
