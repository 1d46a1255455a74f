#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order their keys first came. Looking one up walks them all.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// A key that is already there keeps its place and takes the new value.
    void Set(Key key, Value value) {
        for (Entry& entry : _entries) {
            if (entry.first != key) continue;
            entry.second = std::move(value);
            return;
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    /// Null when absent.
    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
