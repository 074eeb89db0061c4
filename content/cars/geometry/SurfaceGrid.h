#pragma once
// A surface sampled on rows x columns of points. Columns may wrap around (a tube: the body, a
// tyre); rows run from one end to the other. Cell (r, c) lies between rows r, r+1 and columns
// c, c+1; its front side is the one Cross(P(r,c+1) - P(r,c), P(r+1,c) - P(r,c)) points to.
// Normals are averaged over the cells around each point, so parts cut from one grid shade as
// one smooth surface across their seams.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Content::Cars {

// How a chart of cells is flattened for its UV islands.
enum class EGridFlattening {
    Surface, // along the grid: U by row distances, V by arc length across columns
    PlaneXY, // projected on the XY plane (caps that face along Z)
    PlaneZY, // projected on the ZY plane (patches that face along X)
};

struct SurfaceGrid {
    int Rows = 0;
    int Columns = 0;
    bool Wrap = false;
    std::vector<Engine::Vector3> Points;  // Rows * Columns, row-major
    std::vector<Engine::Vector3> Normals; // filled by ComputeNormals
    std::vector<EGridFlattening> RowFlattening; // per row interval (Rows - 1); empty: Surface

    SurfaceGrid() = default;
    SurfaceGrid(int rows, int columns, bool wrap);

    int CellRows() const { return Rows - 1; }
    int CellColumns() const { return Wrap ? Columns : Columns - 1; }
    int CellCount() const { return CellRows() * CellColumns(); }
    int CellIndex(int r, int c) const { return r * CellColumns() + c; }
    // Column index with wrap applied.
    int Column(int c) const { return Wrap ? ((c % Columns) + Columns) % Columns : c; }
    Engine::Vector3& At(int r, int c) { return Points[static_cast<std::size_t>(r * Columns + Column(c))]; }
    const Engine::Vector3& At(int r, int c) const { return Points[static_cast<std::size_t>(r * Columns + Column(c))]; }
    const Engine::Vector3& NormalAt(int r, int c) const { return Normals[static_cast<std::size_t>(r * Columns + Column(c))]; }
    EGridFlattening FlatteningOf(int cellRow) const
    {
        return RowFlattening.empty() ? EGridFlattening::Surface : RowFlattening[static_cast<std::size_t>(cellRow)];
    }

    // Area-weighted cell normals summed at every point; degenerate cells add nothing.
    void ComputeNormals();
};

} // namespace Content::Cars
