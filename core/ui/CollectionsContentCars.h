#pragma once
// The cars half of the collections screen: the detailed cars or the tuned cars.

namespace UI {

class CollectionsContentCars {
public:
    enum class ECategory {
        DetailedCars = 0,
        TunedCars = 1,
    };

    void SetCategory(ECategory category) { _category = category; }
    ECategory Category() const { return _category; }

private:
    ECategory _category = ECategory::DetailedCars;
};

} // namespace UI
