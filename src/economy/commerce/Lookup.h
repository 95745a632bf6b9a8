/*
 * Linear searches over a vector. FirstOrNull returns a pointer into the caller's list, so it is
 * valid only while that list lives and its elements stay in place.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Bramblewick::FernholdApi {

/// The first element that `matches` accepts, or null.
template <class T, class Predicate>
const T* FirstOrNull(const std::vector<T>& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

template <class T, class Value>
bool Holds(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace Bramblewick::FernholdApi
