/*
 * Turns a child's index into a column and row and hands the cell to PlaceChild. ColumnCount
 * supplies the divisor for placing and for both preferred sizes, so they agree on wrapping. A
 * flexible count follows the group's current width, so the size must be settled before arranging.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::ColumnCount() const
{
    if (_columns > 0)
        return _columns;
    RectTransform* self = rectTransform();
    const float inner = self != nullptr ? self->rect().width - padding().Left - padding().Right : 0.0f;
    const float step = _cellSize.x + _spacing.x;
    if (step <= 0.0f)
        return 1;
    // N cells have N-1 gaps, so adding one spacing makes the division exact: width 320, cell 100,
    // spacing 10 gives 330 / 110 = 3. The small bias keeps float rounding from dropping a column
    // that just fits; at least 1 keeps callers from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((inner + _spacing.x) / step + 1e-4f)));
}

void GridLayoutGroup::ArrangeChildren()
{
    const std::vector<RectTransform*> children = LayoutChildren();
    const int columns = ColumnCount();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i], padding().Left + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                   padding().Top + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize.x, _cellSize.y);
    }
}

float GridLayoutGroup::preferredWidth() const
{
    const int n = static_cast<int>(LayoutChildren().size());
    const int columns = std::max(1, std::min(ColumnCount(), std::max(n, 1)));
    return padding().Left + padding().Right + static_cast<float>(columns) * _cellSize.x +
           static_cast<float>(columns - 1) * _spacing.x;
}

float GridLayoutGroup::preferredHeight() const
{
    const int n = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount();
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    return padding().Top + padding().Bottom + static_cast<float>(rows) * _cellSize.y +
           static_cast<float>(std::max(rows - 1, 0)) * _spacing.y;
}

} // namespace Engine
