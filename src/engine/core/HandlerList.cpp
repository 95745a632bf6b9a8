/*
 * Edits the handler vector behind an event. Every change goes through `Editable`, which first
 * detaches the vector from snapshots still in use, so a running dispatch keeps the list it started
 * with.
 */
#include "engine/core/HandlerList.h"

#include <algorithm>

namespace Bramblewick {
namespace {

// A reverse iterator's `base()` is the element after it, hence the `std::next`: with A, B, C and a
// match on B, `latest.base()` is C and `std::next(latest).base()` is B.
template <class Handlers, class Matches>
void EraseLatest(Handlers& handlers, Matches matches) {
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), matches);
    if (latest != handlers.rend()) {
        handlers.erase(std::next(latest).base());
    }
}

} // namespace

void HandlerList::RemoveAll(const Living* owner) {
    std::erase_if(Editable(), [owner](const Handler& handler) { return handler.Owner == owner->Life(); });
}

void HandlerList::RemoveLatest(const Living* owner) {
    EraseLatest(Editable(), [owner](const Handler& handler) { return handler.Owner == owner->Life(); });
}

size_t HandlerList::Count() const {
    return _handlers ? std::ranges::count_if(*_handlers, &Handler::CanRun) : 0;
}

void HandlerList::Append(Handler handler) {
    Editable().push_back(std::move(handler));
}

// The subscription owns the `Living` whose life the handler follows. Destroying it only ends that
// life, without touching the list, so the list may be gone by then.
Subscription HandlerList::AppendScoped(std::shared_ptr<const void> function) {
    Subscription subscription;
    subscription._owner = std::make_unique<Living>();
    Append({std::nullopt, subscription._owner->Life(), std::move(function)});
    return subscription;
}

void HandlerList::RemoveLast(const HandlerKey& key) {
    EraseLatest(Editable(), [&key](const Handler& handler) { return handler.Key == key; });
}

HandlerList::Handlers& HandlerList::Editable() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    // Handlers whose owner has died are dropped here, at the next edit; until then `CanRun` tells
    // them apart.
    std::erase_if(*_handlers, [](const Handler& handler) { return !handler.CanRun(); });
    return *_handlers;
}

} // namespace Bramblewick
