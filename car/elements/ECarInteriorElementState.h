#pragma once
// Where a removable mat or seat is in its take-out cycle.
namespace Cars::CarElements {

enum class ECarInteriorElementState {
    Assembled = 0,
    Disassembling = 1,
    Disassembled = 2,
    Assembling = 3,
};

} // namespace Cars::CarElements
