#pragma once
// The mounting position of one model of a part.
namespace Cars::Tuning {

enum class ECarPartAssetType {
    Single = 0,
    Left = 1,
    Right = 2,
    Left1 = 3,
    Right1 = 4,
};

} // namespace Cars::Tuning
