#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// A member's place in a `Roster`.
struct Seat {
    int index = -1;

    bool taken() const { return index >= 0; }
};

/// Members in order of joining. Joining and leaving take constant time and are safe during a walk.
template <class T>
class Roster {
public:
    /// `seat` belongs to the member and must stay where it is until `Remove`.
    void Add(T* member, Seat& seat) {
        if (seat.taken()) return;
        if (holes_ > entries_.size() / 2) Compact();
        seat.index = static_cast<int>(entries_.size());
        entries_.push_back({member, &seat});
    }

    void Remove(Seat& seat) {
        if (!seat.taken()) return;
        entries_[seat.index] = {};
        seat.index = -1;
        ++holes_;
    }

    /// Visits those who were members when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (holes_ > entries_.size() / 8) Compact();
        ++walks_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            if (T* member = entries_[i].member) visit(*member);
        --walks_;
    }

    bool empty() const { return holes_ == entries_.size(); }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    void Compact() {
        if (walks_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index = static_cast<int>(i);
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    int walks_ = 0;
};

}  // namespace Engine
