#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

/// Searches and small edits of lists. A `keyOf`, usually a member pointer, picks what is compared of each entry.
namespace Bramblewick::Lists {

/// The first entry that `matches` accepts, or null.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate matches) {
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found == std::end(list) ? nullptr : &*found;
}

/// The first entry with that key, or null.
template <class List, class Key, class KeyOf>
auto* Find(List& list, const Key& key, KeyOf keyOf) {
    return FindIf(list, [&](const auto& entry) { return std::invoke(keyOf, entry) == key; });
}

template <class List, class Key, class KeyOf = std::identity>
bool Contains(const List& list, const Key& key, KeyOf keyOf = {}) {
    return Find(list, key, keyOf) != nullptr;
}

/// Does nothing when no entry has that key.
template <class T, class Key, class KeyOf = std::identity>
void EraseFirst(std::vector<T>& list, const Key& key, KeyOf keyOf = {}) {
    if (const T* found = Find(list, key, keyOf)) {
        list.erase(list.begin() + (found - list.data()));
    }
}

/// Appends the value unless the list holds it already, and tells whether it did.
template <class T>
bool AppendOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// One entry, each as likely as the next. The list must not be empty.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

} // namespace Bramblewick::Lists
