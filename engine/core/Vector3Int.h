#pragma once
// An integer 3D vector (grid cells, voxel coordinates).

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

} // namespace Engine
