/*
 * Gives tree elements a common interface and walks them level by level. LevelWalk keeps a queue
 * whose front is the current element, and each step appends that element's children before
 * dropping it.
 */
#pragma once

#include "engine/core/Ref.h"

#include <deque>
#include <iterator>
#include <vector>

namespace Bramblewick::Jov::Core::JsonViews {

template <class T>
class ITreeElement {
public:
    [[nodiscard]] virtual Ref<T> Parent() const = 0;
    [[nodiscard]] virtual std::vector<Ref<T>> Children() const = 0;

protected:
    ~ITreeElement() = default;

private:
    // Only T can construct this base, so a class that names another class as T does not compile.
    friend T;
    ITreeElement() = default;
};

/// A breadth-first walk for a `for` loop. An element's children are looked up only when the walk moves on from it.
template <class T>
class LevelWalk {
public:
    explicit LevelWalk(const Ref<T>& root) : _queue{root} { SkipAbsent(); }

    [[nodiscard]] LevelWalk begin() const { return *this; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    bool operator==(std::default_sentinel_t) const { return _queue.empty(); }
    const Ref<T>& operator*() const { return _queue.front(); }

    LevelWalk& operator++() {
        // Tested again, because the loop body has run since SkipAbsent accepted this element.
        if (const Ref<T> visited = _queue.front()) {
            // With A over B and C, and B over D, the queue goes A, then B C, then C D, then D.
            std::ranges::move(visited->Children(), std::back_inserter(_queue));
        }
        _queue.pop_front();
        SkipAbsent();
        return *this;
    }

private:
    void SkipAbsent() {
        while (!_queue.empty() && !_queue.front()) {
            _queue.pop_front();
        }
    }

    std::deque<Ref<T>> _queue;
};

namespace ITreeElementExtensions {

template <class T>
LevelWalk<T> ElementsByLevel(const Ref<T>& root) {
    return LevelWalk<T>(root);
}

} // namespace ITreeElementExtensions

} // namespace Bramblewick::Jov::Core::JsonViews
