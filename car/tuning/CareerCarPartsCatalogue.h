#pragma once
// The tuning-part catalogue as the career reads it (parts packs, rewards, the parts inventory).
#include "career/inventory/ICarPartsCatalogue.h"

#include <memory>

namespace Cars::Tuning {

class CarPartsCollection;

class CareerCarPartsCatalogue final : public Career::ICarPartsCatalogue {
public:
    explicit CareerCarPartsCatalogue(std::shared_ptr<const CarPartsCollection> collection);

    std::optional<Career::CarPartFit> Find(std::string_view partId) const override;
    const std::vector<Career::CarPartEntry>& AllParts() const override { return _entries; }

private:
    std::shared_ptr<const CarPartsCollection> _collection;
    std::vector<Career::CarPartEntry> _entries; // one per part, in catalogue order
};

} // namespace Cars::Tuning
