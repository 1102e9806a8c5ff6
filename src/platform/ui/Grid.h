#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Equal columns that fill its width: `columns` of them, or as many as fit at `cellWidth` or more. With `rows` it
// runs sideways instead, a column of that many cells after another, for a strip that scrolls. With `square`, cells are
// as high as they are wide, and `columns` of them stay at `cellWidth` where there is room, centred.
class Grid : public UiLayout {
public:
    int ColumnCount(float insideWidth) const;
    void SetCellSize(Vector2 size) {
        ChangeLayout(_cellWidth, size.x);
        ChangeLayout(_cellHeight, size.y);
    }
    // 0: as many as fit.
    void SetColumns(int columns) { ChangeLayout(_columns, std::max(columns, 0)); }

    UiExtent MeasureChildren(int axis, float insideWidth) override;
    void ArrangeChildren() override;

private:
    float CellWidth(float insideWidth) const;
    std::vector<float> RowHeights(float insideWidth) const;
    // The column and the row of a child.
    glm::ivec2 CellOf(int index, int columns) const;

    int _columns = 0;
    int _rows = 0;
    float _cellWidth = 160;
    // 0: that of the row's tallest child.
    float _cellHeight = 0;
    float _gap = 0;
    bool _square = false;

    BOOST_DESCRIBE_CLASS(Grid, (UiLayout), (), (), (_columns, _rows, _cellWidth, _cellHeight, _gap, _square))
};

} // namespace rz
