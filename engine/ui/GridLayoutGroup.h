#pragma once
// Children in cells of one size, row by row from the top left; as many columns as fit unless
// the column count is fixed.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value) { _cellSize = value; }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { _spacing = value; }
    // 0: flexible (as many as fit).
    int fixedColumnCount() const { return _columns; }
    void SetFixedColumnCount(int columns) { _columns = columns < 0 ? 0 : columns; }

    int ColumnCount() const;
    void ArrangeChildren() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    int _columns = 0;
};

} // namespace Engine
