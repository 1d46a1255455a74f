#pragma once

#include <algorithm>
#include <list>

namespace game {

/// The save records of one kind of object, found by their Key(). Where several have the same key, the first wins.
/// Appending or dropping a record moves no other, so a component may keep a pointer to its own.
template <class Record>
class RecordList : public std::list<Record> {
public:
    using std::list<Record>::list;

    /// Null when there is none.
    template <class Key>
    Record* Find(const Key& key) {
        const auto found = std::ranges::find_if(*this, [&](const Record& record) { return record.Key() == key; });
        return found == this->end() ? nullptr : &*found;
    }

    /// The record with the key of `fresh`, which is appended if there is none yet.
    Record& FindOrAdd(Record fresh) {
        Record* found = Find(fresh.Key());
        return found ? *found : this->emplace_back(std::move(fresh));
    }
};

}  // namespace game
