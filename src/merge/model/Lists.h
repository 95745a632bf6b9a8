#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace Bramblewick::MergePackage {

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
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

} // namespace Bramblewick::MergePackage
