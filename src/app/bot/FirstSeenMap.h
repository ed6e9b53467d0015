#pragma once
// A map that is walked in the order its keys were first seen. The bot keys its memories by
// object address; addresses differ between builds and runs, so walking a plain map by address
// would let the bot pick a different object - and play a different game - on the desktop, in
// the browser or in a replay. Objects are first seen in scene order, which every build shares.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class FirstSeenMap {
public:
    /// The value of `key`, made (default) and placed last when the key is new.
    Value& operator[](const Key& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        return entries_[it->second].second;
    }
    /// The value of `key`, or null when it was never seen.
    const Value* Find(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    void clear() {
        index_.clear();
        entries_.clear();
    }

private:
    std::map<Key, std::size_t> index_;  // looked up only, never walked
    std::vector<std::pair<Key, Value>> entries_;
};

}  // namespace game
