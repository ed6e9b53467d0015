#pragma once
// Storage for bodies and colliders behind generation-counted handles. Freed slots are reused
// last-freed first, so the same calls hand out the same handles.

#include <cstdint>
#include <vector>

namespace engine::physics {

/// Slots of T addressed by {index, generation}.
template <class T>
class SlotTable {
public:
    /// Stores `value`; returns its index and sets `generation`.
    uint32_t Add(T value, uint32_t& generation) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.value = std::move(value);
        s.alive = true;
        generation = s.generation;
        return index;
    }

    /// The live value at index with that generation, or nullptr when stale or unset.
    T* Get(uint32_t index, uint32_t generation) {
        if (index >= slots_.size()) return nullptr;
        Slot& s = slots_[index];
        return s.alive && s.generation == generation ? &s.value : nullptr;
    }
    const T* Get(uint32_t index, uint32_t generation) const {
        return const_cast<SlotTable*>(this)->Get(index, generation);
    }

    /// The live value at index whatever its generation, or nullptr.
    T* At(uint32_t index) {
        return index < slots_.size() && slots_[index].alive ? &slots_[index].value : nullptr;
    }
    const T* At(uint32_t index) const { return const_cast<SlotTable*>(this)->At(index); }

    /// The current generation of a live slot.
    uint32_t GenerationOf(uint32_t index) const { return slots_[index].generation; }

    /// Frees a live slot; its generation moves on so old handles go stale.
    void Remove(uint32_t index) {
        Slot& s = slots_[index];
        s.alive = false;
        s.value = T{};
        if (++s.generation == 0) s.generation = 1;  // 0 stays the "unset" generation
        free_.push_back(index);
    }

    /// One past the largest index ever used.
    uint32_t Capacity() const { return static_cast<uint32_t>(slots_.size()); }

private:
    struct Slot {
        T value{};
        uint32_t generation = 1;
        bool alive = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine::physics
