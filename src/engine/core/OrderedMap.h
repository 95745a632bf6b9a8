/*
 * Keeps the entries in a linked list, which gives the order, and a sorted index from each key to
 * its list position, which gives the lookup. Both must always hold the same keys, so additions go
 * through `try_emplace` and single removals through `erase` with an iterator. List iterators
 * survive changes to other entries, which is what lets the index store them.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Bramblewick {

/// A map that iterates in insertion order; a replaced value keeps its place. It follows `std::map`'s interface and,
/// like it, needs `<` on keys and keeps references and iterators valid until their own entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { insert(entries.begin(), entries.end()); }
    // The entries are inserted anew because a copied index would still point into the other map's
    // list.
    OrderedMap(const OrderedMap& other) { insert(other.begin(), other.end()); }
    // Moving a list keeps its iterators valid, so the moved index still fits the moved entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_type size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    template <class K = Key>
    iterator find(const K& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    template <class K = Key>
    const_iterator find(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return _index.contains(key);
    }

    /// Throws `std::out_of_range` for an unknown key.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    // An unknown key is added at the end with a value-initialized `Value`, such as 0 for an `int`.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Adds an entry unless the key is there already.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        // Key and value are built in place inside the list node, so `Value` need be neither
        // copyable nor movable here.
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }
    // The first of several equal keys wins: a=1, b=2, a=3 gives a=1, b=2.
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            try_emplace(first->first, first->second);
        }
    }
    // Assigns within the existing node, so the entry keeps its place: setting a to 3 in a=1, b=2
    // gives a=3, b=2.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto found = find(key);
        if (found == end()) {
            return try_emplace(key, std::move(value));
        }
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) {
        // The index goes first because the key is read from the list entry, which the next line
        // destroys.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    size_type erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    /// Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    // `std::less<>` lets `find` and `contains` compare other key types directly, such as a
    // `std::string_view` against `std::string` keys.
    std::map<Key, iterator, std::less<>> _index;
};

} // namespace Bramblewick
