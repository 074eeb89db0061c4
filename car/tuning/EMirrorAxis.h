#pragma once
// The local axis a mirrored part model is flipped along.
namespace Cars::Tuning {

enum class EMirrorAxis {
    X = 0,
    Y = 1,
    Z = 2,
};

} // namespace Cars::Tuning
