#pragma once
// What rewards need of the tool skins: unlocking one and the candidates of a random skin
// draw. The tool-skins manager answers it; tests give a small table.
#include <string>
#include <vector>

namespace Career {

class IToolSkinsRewards {
public:
    virtual ~IToolSkinsRewards() = default;
    // A random locked skin of the Standard bundle; nothing when none is left.
    virtual void UnlockRandom() = 0;
    virtual void Unlock(const std::string& skinId) = 0;
    // Ids of the Standard skins not yet unlocked whose price value is at most maxPrice, in
    // registry order.
    virtual std::vector<std::string> RandomDrawCandidates(int maxPrice) const = 0;
};

} // namespace Career
