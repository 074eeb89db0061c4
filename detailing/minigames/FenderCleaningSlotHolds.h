#pragma once
// The presses on one rim-holes game's buttons that have not ended, by finger. At most two are
// honoured at once; a refused press is counted too until its finger lifts or its button goes.
#include <set>

namespace Detailing::Tools {

class FenderCleaningSlotHolds {
public:
    static constexpr int MaxHolds = 2;

    // Counts the finger's press; true when it may hold (fewer than two were counted before).
    bool Press(int fingerId)
    {
        const bool accepted = static_cast<int>(_fingers.size()) < MaxHolds;
        _fingers.insert(fingerId);
        return accepted;
    }
    // Gives the finger's press back; a finger not counted changes nothing.
    void Release(int fingerId) { _fingers.erase(fingerId); }
    void Clear() { _fingers.clear(); }
    int HoldCount() const { return static_cast<int>(_fingers.size()); }

private:
    std::set<int> _fingers;
};

} // namespace Detailing::Tools
