/*
 * Turns the chosen cells of a surface grid into mesh faces with texture coordinates: an outer skin
 * and, if a thickness is set, an inner skin and walls around the borders. Grid points are first
 * moved to open gaps and apply the lift, and every later step reads those moved points. The cells
 * are then grouped into charts, flattened, split where their shape wastes texture, and emitted,
 * each skin of a chart becoming one UV island. Walls come last, as strips that follow the borders
 * of the chosen cells.
 */
#include "content/cars/geometry/GridPatchMesher.h"

#include "content/cars/geometry/GeometryMath.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// A grid cell by row and column; its corners are the points (R, C) to (R + 1, C + 1).
struct Cell {
    int R = 0, C = 0;
};

// Does the work of one Emit call. It keeps references to the grid, cell list, settings, builder
// and packer, so these must outlive it.
class PatchEmitter {
public:
    PatchEmitter(const SurfaceGrid& grid, const std::vector<int>& cellSubMesh, const GridPatchSettings& settings,
                 MeshBuilder& builder, UvIslandPacker& packer)
        : _grid(grid), _cells(cellSubMesh), _settings(settings), _builder(builder), _packer(packer)
    {
    }

    // The order matters: charts and walls both read _displaced and _thickness, which the first
    // step fills.
    void Run()
    {
        ComputeDisplacedPoints();
        EmitCharts();
        if (_settings.Thickness > 0.0f)
            EmitWalls();
    }

private:
    // Returns -1 for a cell outside the grid, so an outer border is treated like a hole. Rows
    // never wrap. On a wrapping grid the double modulo also handles negative columns: with 24 cell
    // columns, -1 becomes (-1 + 24) % 24 = 23.
    int SubMeshAt(int r, int c) const
    {
        if (r < 0 || r >= _grid.CellRows())
            return -1;
        if (!_grid.Wrap && (c < 0 || c >= _grid.CellColumns()))
            return -1;
        const int wrapped = ((c % _grid.CellColumns()) + _grid.CellColumns()) % _grid.CellColumns();
        return _cells[static_cast<std::size_t>(_grid.CellIndex(r, wrapped))];
    }
    // Any submesh from 0 up counts as inside. Two neighbouring cells with different submeshes
    // therefore get neither a gap nor a wall between them.
    bool InSet(int r, int c) const { return SubMeshAt(r, c) >= 0; }
    // The per-cell list, when given, must cover the whole grid. Columns are not wrapped here, so
    // callers pass a cell that lies inside it.
    int InnerAt(int r, int c) const
    {
        return _settings.InnerSubMeshOfCell.empty() ? _settings.InnerSubMesh
                                                    : _settings.InnerSubMeshOfCell[static_cast<std::size_t>(_grid.CellIndex(r, c))];
    }
    std::size_t PointIndex(int r, int c) const { return static_cast<std::size_t>(r * _grid.Columns + _grid.Column(c)); }

    // Corner k (0..3, clockwise from the front) of cell (r, c): grid row and column.
    static void Corner(int r, int c, int k, int& pr, int& pc)
    {
        // Corner order and the order in Across belong together: edge 0 runs from (r, c) to (r, c +
        // 1) and borders row r - 1. Changing one table alone would pair edges with the wrong
        // neighbours.
        static const int dr[4] = {0, 0, 1, 1};
        static const int dc[4] = {0, 1, 1, 0};
        pr = r + dr[k];
        pc = c + dc[k];
    }
    // Neighbour across the edge from corner k to corner k+1.
    static void Across(int r, int c, int k, int& nr, int& nc)
    {
        static const int dr[4] = {-1, 0, 1, 0};
        static const int dc[4] = {0, 1, 0, -1};
        nr = r + dr[k];
        nc = c + dc[k];
    }

    // Finds where each grid point ends up and how thick the skin is there. Border points gather a
    // direction into the set from each border edge they touch, plus a limit on how far they may
    // move; the final loop combines these with the gap and the lift.
    void ComputeDisplacedPoints()
    {
        const std::size_t count = _grid.Points.size();
        std::vector<Vector3> inward(count, Vector3::zero());
        std::vector<float> limit(count, 1e9f);
        for (int r = 0; r < _grid.CellRows(); ++r)
            for (int c = 0; c < _grid.CellColumns(); ++c) {
                if (!InSet(r, c))
                    continue;
                Vector3 centre = Vector3::zero();
                for (int k = 0; k < 4; ++k) {
                    int pr, pc;
                    Corner(r, c, k, pr, pc);
                    centre += _grid.At(pr, pc) * 0.25f;
                }
                for (int k = 0; k < 4; ++k) {
                    // No corner moves by more than a third of its shortest edge.
                    int ar, ac, br, bc;
                    Corner(r, c, k, ar, ac);
                    Corner(r, c, (k + 1) % 4, br, bc);
                    const float edgeLength = (_grid.At(ar, ac) - _grid.At(br, bc)).magnitude();
                    // Collapsed edges are left out, since a length near 0 would pin their points
                    // in place.
                    if (edgeLength > 1e-6f)
                        for (std::size_t i : {PointIndex(ar, ac), PointIndex(br, bc)})
                            limit[i] = std::min(limit[i], 0.35f * edgeLength);
                }
                for (int k = 0; k < 4; ++k) {
                    int nr, nc;
                    Across(r, c, k, nr, nc);
                    // A neighbour in the set means this is no border, so the edge adds no
                    // direction.
                    if (InSet(nr, nc))
                        continue;
                    int pr, pc, qr, qc;
                    Corner(r, c, k, pr, pc);
                    Corner(r, c, (k + 1) % 4, qr, qc);
                    const Vector3 p = _grid.At(pr, pc), q = _grid.At(qr, qc);
                    const Vector3 edge = q - p;
                    const float edgeSqr = edge.sqrMagnitude();
                    if (edgeSqr < 1e-12f)
                        continue;
                    Vector3 d = centre - (p + q) * 0.5f;
                    // Removes the part of the direction that runs along the edge, so a skewed
                    // cell's border moves square to itself instead of sliding sideways.
                    d -= edge * (Vector3::Dot(d, edge) / edgeSqr);
                    const float length = d.magnitude();
                    if (length < 1e-7f)
                        continue;
                    for (std::size_t i : {PointIndex(pr, pc), PointIndex(qr, qc)}) {
                        // Unit directions are summed, so a point on two border edges moves along
                        // the diagonal between them, whatever the cells' sizes.
                        inward[i] += d / length;
                        // The length here runs from the edge to the cell's centre. If that is 5
                        // mm, the point moves at most 4 mm and the border stays short of the
                        // centre.
                        limit[i] = std::min(limit[i], 0.8f * length);
                    }
                }
            }
        // The inner side stays thinner than the skin is curved, so it never folds over itself:
        // the local radius is the distance to a neighbour over the turn of the normal.
        _thickness.assign(count, _settings.Thickness);
        if (_settings.Thickness > 0.0f)
            for (int r = 0; r < _grid.Rows; ++r)
                for (int c = 0; c < _grid.Columns; ++c) {
                    const std::size_t i = PointIndex(r, c);
                    // All grid points are visited, including those of cells outside the set, so
                    // the thickness at a border also respects the curve just beyond it.
                    const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
                    for (const auto& n : next) {
                        if (n[0] < 0 || n[0] >= _grid.Rows || (!_grid.Wrap && (n[1] < 0 || n[1] >= _grid.Columns)))
                            continue;
                        const std::size_t j = PointIndex(n[0], n[1]);
                        const float turn = (_grid.Normals[i] - _grid.Normals[j]).magnitude();
                        const float span = (_grid.Points[i] - _grid.Points[j]).magnitude();
                        // Flat neighbours set no limit, and coincident points are skipped because
                        // their zero span would force the thickness to 0. For example, points 10
                        // mm apart whose normals differ by 0.5 give a radius of 20 mm, so at most
                        // 12 mm of thickness.
                        if (turn > 1e-4f && span > 1e-5f)
                            _thickness[i] = std::min(_thickness[i], 0.6f * span / turn);
                    }
                    // The floor wins over the curvature limit, so the skin keeps some depth at
                    // sharp creases: a setting of 20 mm never falls below 3 mm.
                    _thickness[i] = std::max(_thickness[i], 0.15f * _settings.Thickness);
                }
        _displaced.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            Vector3 shift = Vector3::zero();
            // Opposing directions can cancel out, for example where two cells touch at just one
            // corner. Such a point has no usable way inward and stays put, apart from the lift.
            if (_settings.Gap > 0.0f && inward[i].sqrMagnitude() > 1e-6f)
                shift = Unit(inward[i]) * std::min(_settings.Gap, limit[i]);
            _displaced[i] = _grid.Points[i] + shift + _grid.Normals[i] * _settings.Lift;
        }
    }

    // Flood-fills cells that share an edge, both submeshes and the flattening into charts. The
    // scan starts at the first unvisited cell in row order, so the same grid gives the same charts
    // in the same order.
    void EmitCharts()
    {
        const int rows = _grid.CellRows(), columns = _grid.CellColumns();
        std::vector<char> visited(static_cast<std::size_t>(rows * columns), 0);
        for (int r0 = 0; r0 < rows; ++r0)
            for (int c0 = 0; c0 < columns; ++c0) {
                if (visited[static_cast<std::size_t>(_grid.CellIndex(r0, c0))] || !InSet(r0, c0))
                    continue;
                const int subMesh = SubMeshAt(r0, c0);
                const int innerSubMesh = InnerAt(r0, c0);
                const EGridFlattening flattening = _grid.FlatteningOf(r0);
                std::vector<Cell> chart;
                std::vector<Cell> queue{{r0, c0}};
                // Cells are marked when queued, not when taken out, so a cell reached from two
                // sides enters the chart once.
                visited[static_cast<std::size_t>(_grid.CellIndex(r0, c0))] = 1;
                while (!queue.empty()) {
                    const Cell cell = queue.back();
                    queue.pop_back();
                    chart.push_back(cell);
                    const Cell next[4] = {{cell.R - 1, cell.C}, {cell.R + 1, cell.C}, {cell.R, cell.C - 1}, {cell.R, cell.C + 1}};
                    for (const Cell& n : next) {
                        // Charts never reach across the wrap: that is where their V starts.
                        if (n.R < 0 || n.R >= rows || n.C < 0 || n.C >= columns)
                            continue;
                        const std::size_t index = static_cast<std::size_t>(_grid.CellIndex(n.R, n.C));
                        if (visited[index] || SubMeshAt(n.R, n.C) != subMesh || InnerAt(n.R, n.C) != innerSubMesh
                            || _grid.FlatteningOf(n.R) != flattening)
                            continue;
                        visited[index] = 1;
                        queue.push_back(n);
                    }
                }
                // The fill takes cells from the back of the queue, so they arrive in a winding
                // order. Sorting makes the later vertex and face order follow the grid instead.
                std::sort(chart.begin(), chart.end(), [](const Cell& a, const Cell& b) { return a.R != b.R ? a.R < b.R : a.C < b.C; });
                EmitChart(chart, subMesh, innerSubMesh, flattening, 0);
            }
    }

    // Flattened coordinates of the points of a chart's box (rows, unwrapped columns).
    struct ChartUv {
        // Rows and Columns count points, one more than the cells: cell rows 3 to 5 give 5 - 3 + 2
        // = 4. Columns stay unwrapped, so at the wrap the last column has its own coordinates
        // although it reuses the grid points of the first.
        int R0 = 0, C0 = 0, Rows = 0, Columns = 0;
        std::vector<Vector2> Uv;
        std::size_t Index(int r, int c) const { return static_cast<std::size_t>((r - R0) * Columns + (c - C0)); }
        Vector2 At(int r, int c) const { return Uv[Index(r, c)]; }
    };

    // Lays the chart out in 2D at true scale. The plane modes drop one axis of the moved points;
    // the surface mode measures lengths on the unmoved grid, so gap and lift do not change its
    // coordinates.
    ChartUv Flatten(const std::vector<Cell>& chart, EGridFlattening flattening) const
    {
        int rMin = chart.front().R, rMax = chart.front().R, cMin = chart.front().C, cMax = chart.front().C;
        for (const Cell& cell : chart) {
            rMin = std::min(rMin, cell.R);
            rMax = std::max(rMax, cell.R);
            cMin = std::min(cMin, cell.C);
            cMax = std::max(cMax, cell.C);
        }
        ChartUv uv{rMin, cMin, rMax - rMin + 2, cMax - cMin + 2, {}};
        uv.Uv.resize(static_cast<std::size_t>(uv.Rows * uv.Columns));
        if (flattening != EGridFlattening::Surface) {
            for (int r = rMin; r <= rMax + 1; ++r)
                for (int c = cMin; c <= cMax + 1; ++c) {
                    const Vector3 p = _displaced[PointIndex(r, c)];
                    uv.Uv[uv.Index(r, c)] = flattening == EGridFlattening::PlaneXY ? Vector2(p.x, p.y) : Vector2(p.z, p.y);
                }
            return uv;
        }
        // U: distance between rows, averaged over the chart's cells in that row.
        std::vector<float> sum(static_cast<std::size_t>(rMax - rMin + 1), 0.0f);
        std::vector<int> count(sum.size(), 0);
        for (const Cell& cell : chart) {
            const float a = (_grid.At(cell.R + 1, cell.C) - _grid.At(cell.R, cell.C)).magnitude();
            const float b = (_grid.At(cell.R + 1, cell.C + 1) - _grid.At(cell.R, cell.C + 1)).magnitude();
            sum[static_cast<std::size_t>(cell.R - rMin)] += (a + b) * 0.5f;
            ++count[static_cast<std::size_t>(cell.R - rMin)];
        }
        std::vector<float> u(static_cast<std::size_t>(rMax - rMin + 2), 0.0f);
        for (int r = rMin; r <= rMax; ++r) {
            const std::size_t i = static_cast<std::size_t>(r - rMin);
            // A chart left in separate pieces by a split can have a row without cells. That row
            // adds no width, and the check avoids dividing by zero.
            u[i + 1] = u[i] + (count[i] > 0 ? sum[i] / static_cast<float>(count[i]) : 0.0f);
        }
        // V: arc length along each row from the chart's middle column.
        const int anchor = (cMin + cMax + 1) / 2;
        std::vector<float> v(static_cast<std::size_t>(uv.Columns), 0.0f);
        for (int r = rMin; r <= rMax + 1; ++r) {
            v[static_cast<std::size_t>(anchor - cMin)] = 0.0f;
            for (int k = anchor + 1; k <= cMax + 1; ++k)
                v[static_cast<std::size_t>(k - cMin)] =
                    v[static_cast<std::size_t>(k - 1 - cMin)] + (_grid.At(r, k) - _grid.At(r, k - 1)).magnitude();
            for (int k = anchor - 1; k >= cMin; --k)
                v[static_cast<std::size_t>(k - cMin)] =
                    v[static_cast<std::size_t>(k + 1 - cMin)] - (_grid.At(r, k + 1) - _grid.At(r, k)).magnitude();
            for (int k = cMin; k <= cMax + 1; ++k)
                uv.Uv[uv.Index(r, k)] = Vector2(u[static_cast<std::size_t>(r - rMin)], v[static_cast<std::size_t>(k - cMin)]);
        }
        return uv;
    }

    // Emits one chart, or hands it to SplitChart, which calls back here for each part. Depth stops
    // this recursion after 8 levels; a chart that still has a poor shape then, or cannot be split,
    // is emitted as it is.
    void EmitChart(const std::vector<Cell>& chart, int subMesh, int innerSubMesh, EGridFlattening flattening, int depth)
    {
        const ChartUv uv = Flatten(chart, flattening);
        Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        float filled = 0.0f;
        for (const Cell& cell : chart) {
            const Vector2 a = uv.At(cell.R, cell.C), b = uv.At(cell.R, cell.C + 1), c = uv.At(cell.R + 1, cell.C + 1),
                          d = uv.At(cell.R + 1, cell.C);
            for (const Vector2& q : {a, b, c, d}) {
                lo = Vector2(std::min(lo.x, q.x), std::min(lo.y, q.y));
                hi = Vector2(std::max(hi.x, q.x), std::max(hi.y, q.y));
            }
            // Half the cross product of the diagonals is the area of the flattened cell; summed
            // up, it shows how much of the box the chart covers.
            filled += 0.5f * std::fabs((c.x - a.x) * (d.y - b.y) - (d.x - b.x) * (c.y - a.y));
        }
        const float spanU = std::max(hi.x - lo.x, 1e-5f), spanV = std::max(hi.y - lo.y, 1e-5f);
        const float aspect = std::max(spanU / spanV, spanV / spanU);
        if (aspect > _settings.MaxChartAspect && depth < 8 && chart.size() > 1) {
            // With a limit of 4, a chart of 1.0 by 0.1 has aspect 10 and is cut into ceil(2.5) = 3
            // pieces along its longer side.
            const int pieces = static_cast<int>(std::ceil(aspect / _settings.MaxChartAspect));
            if (SplitChart(chart, subMesh, innerSubMesh, flattening, depth, pieces, spanV > spanU, lo, hi))
                return;
        }
        // A chart that fills little of its box (a panel around big openings) is cut in two, so
        // the texture is not spent on the holes.
        if (filled < 0.65f * spanU * spanV && depth < 8 && chart.size() > 6
            && SplitChart(chart, subMesh, innerSubMesh, flattening, depth, 2, spanV > spanU, lo, hi))
            return;

        constexpr uint32_t None = 0xffffffffu;
        std::vector<uint32_t> outer(uv.Uv.size(), None), inner;
        std::vector<uint32_t> outerVertices;
        // Creates a vertex on first use, so cells within a chart share corners. Neighbouring
        // charts make their own vertices at the same place with the same grid normal, which keeps
        // the shading smooth across the UV seam.
        auto vertex = [&](int r, int c) {
            uint32_t& index = outer[uv.Index(r, c)];
            if (index == None) {
                const std::size_t p = PointIndex(r, c);
                index = _builder.AddVertex(_displaced[p], _grid.Normals[p], uv.At(r, c));
                outerVertices.push_back(index);
            }
            return index;
        };
        for (const Cell& cell : chart)
            _builder.AddQuad(subMesh, vertex(cell.R, cell.C), vertex(cell.R, cell.C + 1), vertex(cell.R + 1, cell.C + 1),
                             vertex(cell.R + 1, cell.C));
        _packer.Add(subMesh, outerVertices);

        // Without thickness the patch is a single sheet and has no back.
        if (_settings.Thickness <= 0.0f)
            return;
        inner.assign(uv.Uv.size(), None);
        std::vector<uint32_t> innerVertices;
        auto back = [&](int r, int c) {
            uint32_t& index = inner[uv.Index(r, c)];
            if (index == None) {
                const std::size_t p = PointIndex(r, c);
                index = _builder.AddVertex(InnerPoint(p), -_grid.Normals[p], uv.At(r, c));
                innerVertices.push_back(index);
            }
            return index;
        };
        // The corners run the other way round than on the outer skin, so these faces point to the
        // opposite side, in line with the negated normals.
        for (const Cell& cell : chart)
            _builder.AddQuad(innerSubMesh, back(cell.R, cell.C), back(cell.R + 1, cell.C), back(cell.R + 1, cell.C + 1),
                             back(cell.R, cell.C + 1));
        _packer.Add(innerSubMesh, innerVertices);
    }

    // Divides a chart and emits the parts. It returns false before emitting anything, so the
    // caller can still emit the chart whole; after true, the caller must stop or the cells would
    // appear twice.
    bool SplitChart(const std::vector<Cell>& chart, int subMesh, int innerSubMesh, EGridFlattening flattening, int depth, int pieces,
                    bool alongV, Vector2 lo, Vector2 hi)
    {
        std::vector<std::vector<Cell>> parts(static_cast<std::size_t>(pieces));
        // Here U follows rows and V follows columns, so the cut can go by cell index. The plane
        // modes have no such link and cut by position.
        if (flattening == EGridFlattening::Surface) {
            int first = alongV ? chart.front().C : chart.front().R, last = first;
            for (const Cell& cell : chart) {
                const int key = alongV ? cell.C : cell.R;
                first = std::min(first, key);
                last = std::max(last, key);
            }
            const int span = last - first + 1;
            if (span < 2)
                return false;
            pieces = std::min(pieces, span);
            parts.resize(static_cast<std::size_t>(pieces));
            for (const Cell& cell : chart) {
                const int key = (alongV ? cell.C : cell.R) - first;
                // Integer division spreads the cells evenly: 10 columns in 3 pieces give groups of
                // 4, 3 and 3.
                parts[static_cast<std::size_t>(std::min(pieces - 1, key * pieces / span))].push_back(cell);
            }
        } else {
            for (const Cell& cell : chart) {
                Vector3 centre = Vector3::zero();
                for (int k = 0; k < 4; ++k) {
                    int pr, pc;
                    Corner(cell.R, cell.C, k, pr, pc);
                    centre += _displaced[PointIndex(pr, pc)] * 0.25f;
                }
                const Vector2 flat = flattening == EGridFlattening::PlaneXY ? Vector2(centre.x, centre.y) : Vector2(centre.z, centre.y);
                const float t = alongV ? (flat.y - lo.y) / (hi.y - lo.y) : (flat.x - lo.x) / (hi.x - lo.x);
                // Slices have equal width, not equal cell counts, so some may stay empty. The
                // clamp keeps a centre on the far edge in the last slice.
                parts[static_cast<std::size_t>(std::clamp(static_cast<int>(t * static_cast<float>(pieces)), 0, pieces - 1))].push_back(cell);
            }
        }
        int filled = 0;
        for (const auto& part : parts)
            filled += part.empty() ? 0 : 1;
        // If all cells landed in one part, splitting again would repeat the same chart down to the
        // depth limit.
        if (filled < 2)
            return false;
        for (const auto& part : parts)
            if (!part.empty())
                EmitChart(part, subMesh, innerSubMesh, flattening, depth + 1);
        return true;
    }

    // Measured from the moved point, so the inner skin and the walls follow the gap and lift of
    // the outer skin.
    Vector3 InnerPoint(std::size_t p) const { return _displaced[p] - _grid.Normals[p] * _thickness[p]; }

    // Collects the border edges of the set and joins them into chains. Each edge keeps its cell's
    // clockwise direction, so one edge ends at the point where the next begins, and holes are
    // followed just like outer borders.
    void EmitWalls()
    {
        struct Edge {
            std::size_t From, To;
        };
        std::vector<Edge> edges;
        for (int r = 0; r < _grid.CellRows(); ++r)
            for (int c = 0; c < _grid.CellColumns(); ++c) {
                if (!InSet(r, c))
                    continue;
                for (int k = 0; k < 4; ++k) {
                    int nr, nc, pr, pc, qr, qc;
                    Across(r, c, k, nr, nc);
                    if (InSet(nr, nc))
                        continue;
                    Corner(r, c, k, pr, pc);
                    Corner(r, c, (k + 1) % 4, qr, qc);
                    const std::size_t p = PointIndex(pr, pc), q = PointIndex(qr, qc);
                    // Where grid points coincide on both skins, the wall would have no area and no
                    // normal.
                    if (_displaced[p] == _displaced[q] && InnerPoint(p) == InnerPoint(q))
                        continue;
                    edges.push_back({p, q});
                }
            }
        // Chain the edges into strips, each starting where the last one ended.
        std::map<std::size_t, std::vector<std::size_t>> leaving;
        // Keyed by grid point, not by position, so a chain continues through points shared across
        // the wrap.
        for (std::size_t i = 0; i < edges.size(); ++i)
            leaving[edges[i].From].push_back(i);
        std::vector<char> used(edges.size(), 0);
        for (std::size_t start = 0; start < edges.size(); ++start) {
            if (used[start])
                continue;
            std::vector<std::size_t> chain;
            std::size_t current = start;
            while (true) {
                used[current] = 1;
                chain.push_back(current);
                std::size_t next = edges.size();
                // Where two cells touch at one corner, two edges leave the same point. The first
                // unused one is taken, and the other is left for a later pass or chain.
                for (std::size_t candidate : leaving[edges[current].To])
                    if (!used[candidate]) {
                        next = candidate;
                        break;
                    }
                if (next == edges.size())
                    break;
                current = next;
            }
            EmitWallChain(edges, chain);
        }
    }

    template <typename EdgeList>
    void EmitWallChain(const EdgeList& edges, const std::vector<std::size_t>& chain)
    {
        std::size_t begin = 0;
        while (begin < chain.size()) {
            // One island per stretch of at most MaxWallLength.
            std::size_t end = begin;
            float length = 0.0f;
            while (end < chain.size()) {
                const auto& e = edges[chain[end]];
                length += (_displaced[e.To] - _displaced[e.From]).magnitude();
                ++end;
                // The edge that reaches the limit still belongs to the stretch, so each stretch
                // has at least one edge and the loop moves on. With a limit of 1.0 and edges of
                // 0.3, a stretch takes 4 edges and measures 1.2.
                if (length >= _settings.MaxWallLength)
                    break;
            }
            std::vector<uint32_t> vertices;
            float u = 0.0f;
            uint32_t prevOut = 0, prevIn = 0;
            for (std::size_t i = begin; i < end; ++i) {
                const auto& e = edges[chain[i]];
                const Vector3 pOut = _displaced[e.From], qOut = _displaced[e.To];
                const Vector3 pIn = InnerPoint(e.From), qIn = InnerPoint(e.To);
                // Calculated from the same corner order as the quad below, so normal and face
                // point the same way. The walls have their own vertices, which keeps the rim
                // between skin and wall sharp.
                const Vector3 normal = Unit(Vector3::Cross(pOut - qOut, pIn - qOut));
                if (i == begin) {
                    prevOut = _builder.AddVertex(pOut, normal, Vector2(u, 0.0f));
                    // V uses the set thickness, not the local one, so the strip stays equally wide
                    // in the texture where the skin gets thinner.
                    prevIn = _builder.AddVertex(pIn, normal, Vector2(u, _settings.Thickness));
                    vertices.push_back(prevOut);
                    vertices.push_back(prevIn);
                } else {
                    // Shared corner: average the two faces' normals.
                    _builder.normal(prevOut) = Unit(_builder.normal(prevOut) + normal);
                    _builder.normal(prevIn) = _builder.normal(prevOut);
                }
                u += (qOut - pOut).magnitude();
                const uint32_t out = _builder.AddVertex(qOut, normal, Vector2(u, 0.0f));
                const uint32_t in = _builder.AddVertex(qIn, normal, Vector2(u, _settings.Thickness));
                vertices.push_back(out);
                vertices.push_back(in);
                _builder.AddQuad(_settings.WallSubMesh, out, prevOut, prevIn, in);
                prevOut = out;
                prevIn = in;
            }
            _packer.Add(_settings.WallSubMesh, vertices);
            // The next stretch begins with new vertices at the same point, and normals are not
            // averaged across that joint.
            begin = end;
        }
    }

    const SurfaceGrid& _grid;
    const std::vector<int>& _cells;
    const GridPatchSettings& _settings;
    MeshBuilder& _builder;
    UvIslandPacker& _packer;
    // Grid points after gap and lift, indexed by PointIndex like the grid's own points.
    std::vector<Vector3> _displaced;
    // Skin depth at each grid point, reduced where the surface curves tightly.
    std::vector<float> _thickness;
};

} // namespace

// The cell list needs one entry per grid cell, in CellIndex order; a negative entry leaves the
// cell out. Faces are added to the builder and islands to the packer.
void GridPatchMesher::Emit(const SurfaceGrid& grid, const std::vector<int>& cellSubMesh, const GridPatchSettings& settings,
                           MeshBuilder& builder, UvIslandPacker& packer)
{
    PatchEmitter(grid, cellSubMesh, settings, builder, packer).Run();
}

} // namespace Content::Cars
