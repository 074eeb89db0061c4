/*
 * Answers the career's questions about car parts and tool skins from plain lists that a test fills
 * in directly. Lookups read those lists at the time of the call, and unlock requests are only
 * written down for the test to compare.
 */
#pragma once
// Small stand-ins for the collaborators the career talks to through interfaces.
#include "career/inventory/ICarPartsCatalogue.h"
#include "career/rewards/IToolSkinsRewards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CareerTesting {

class TableCarParts final : public Career::ICarPartsCatalogue {
public:
    std::vector<Career::CarPartEntry> Parts;

    std::optional<Career::CarPartFit> Find(std::string_view partId) const override
    {
        // Searched in list order, so the first of two entries with the same id wins; an unknown id
        // gives nullopt.
        for (const auto& part : Parts)
            if (part.PartId == partId) return Career::CarPartFit{part.Category, part.TargetCarId};
        return std::nullopt;
    }
    const std::vector<Career::CarPartEntry>& AllParts() const override { return Parts; }
};

class TableToolSkins final : public Career::IToolSkinsRewards {
public:
    struct Skin {
        std::string Id;
        int Price = 0;
        bool Standard = true;
        bool Unlocked = false;
    };
    std::vector<Skin> Skins;
    std::vector<std::string> Calls;

    // Recorded under the word "random"; no skin is drawn and no Unlocked flag changes, so a test
    // sets the flags itself.
    void UnlockRandom() override { Calls.push_back("random"); }
    void Unlock(const std::string& skinId) override { Calls.push_back(skinId); }
    // A price equal to maxPrice still qualifies.
    std::vector<std::string> RandomDrawCandidates(int maxPrice) const override
    {
        std::vector<std::string> ids;
        for (const Skin& skin : Skins)
            if (skin.Standard && !skin.Unlocked && skin.Price <= maxPrice) ids.push_back(skin.Id);
        return ids;
    }
};

inline Career::CarPartEntry Part(const std::string& id, int category, const std::string& car, Cars::ERarity rarity,
                                 int stars = 1)
{
    return {id, category, car, rarity, stars};
}

} // namespace CareerTesting
