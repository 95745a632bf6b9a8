#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundCall.h"

namespace Bramblewick {

/// An event with listeners from data, which run before those from code and stay when the event is cleared:
///
///     "onClick": [{"target": "#Board", "method": "ChangeBoardDisplay", "argument": false}]
///
/// The target defaults to ".". A method that takes the event's own argument receives it when none is given.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        for (const BoundCall& call : std::vector(_calls)) {
            call.Invoke({&args...});
        }
        Event<Args...>::Raise(args...);
    }

private:
    static_assert(sizeof...(Args) <= 1, "Data can bind at most one argument");
    friend struct Codec<BoundEvent>;

    std::vector<BoundCall> _calls;
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& event, const Json& json, const ReadOptions& options) {
        event._calls = BoundCall::ReadList(json, options, {&typeid(Args)...});
    }
    static void Write(const BoundEvent<Args...>&, Json&, JsonForm) {}
    static void Copy(const BoundEvent<Args...>& from, BoundEvent<Args...>& to, const CloneMap& clones) {
        to._calls.clear();
        for (const BoundCall& call : from._calls) {
            to._calls.push_back(call.Cloned(clones));
        }
    }
};

} // namespace Bramblewick
