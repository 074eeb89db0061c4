#pragma once
// One hold on a record's saving: while any hold of a record is alive, its dirty marks are
// dropped. Holds nest, so a caller that forbids saving never undoes another's forbid, and the
// hold ends on every way out of its owner (a return, an exception, the owner destroyed).
//
//     Persistent::SavingForbid forbid = persistent.ForbidSaving<GameState>();
//     ...                                            // marks made here are dropped
//     forbid.Release();                              // or let it go out of scope
#include <memory>

namespace Persistent {

// The number of live holds of one record, shared between the save manager and the holds.
struct SavingForbidCount {
    int Holds = 0;
};

class SavingForbid {
public:
    SavingForbid() = default;
    // Takes a hold on the count; an expired count (an unregistered type) holds nothing.
    explicit SavingForbid(const std::shared_ptr<SavingForbidCount>& count) : _count(count)
    {
        if (count) ++count->Holds;
    }
    ~SavingForbid() { Release(); }

    SavingForbid(const SavingForbid&) = delete;
    SavingForbid& operator=(const SavingForbid&) = delete;
    SavingForbid(SavingForbid&& other) noexcept : _count(std::move(other._count)) { other._count.reset(); }
    SavingForbid& operator=(SavingForbid&& other) noexcept
    {
        if (this != &other) {
            Release();
            _count = std::move(other._count);
            other._count.reset();
        }
        return *this;
    }

    // Ends the hold; a second call, or a call after the save manager is gone, does nothing.
    void Release()
    {
        if (auto count = _count.lock()) --count->Holds;
        _count.reset();
    }
    bool Holds() const { return !_count.expired(); }

private:
    // Weak: a hold that outlives the save manager (a scene torn down in any order) is harmless.
    std::weak_ptr<SavingForbidCount> _count;
};

} // namespace Persistent
