/*
 * Lays children out in cells of equal width, row by row, or column by column when _rows is set.
 * Measuring the height and arranging both use ColumnCount, CellWidth and RowHeights, so the height
 * asked for matches the cells placed as long as the inside width is the same.
 */
#include "platform/ui/Grid.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Stack.h"

namespace rz {

RZ_COMPONENT(Grid);

int Grid::ColumnCount(float insideWidth) const {
    // Rounds up: 7 children in 3 rows take (7 + 2) / 3 = 3 columns.
    if (_rows > 0) return std::max((static_cast<int>(Flowing().size()) + _rows - 1) / _rows, 1);
    if (_columns > 0) return _columns;
    // The last cell has no gap after it, so one gap is added to the room: at 500 wide, cells of
    // 160 with gaps of 10 give 510 / 170 = 3. The 0.01 keeps a rounding error from losing a column
    // that just fits.
    return std::max(static_cast<int>((insideWidth + _gap + 0.01f) / std::max(_cellWidth + _gap, 1.0f)), 1);
}

float Grid::CellWidth(float insideWidth) const {
    if (_rows > 0) return _cellWidth;
    const float share = (insideWidth + _gap) / static_cast<float>(ColumnCount(insideWidth)) - _gap;
    return _square && _columns > 0 ? std::min(share, _cellWidth) : share;
}

glm::ivec2 Grid::CellOf(int index, int columns) const {
    // Index 5 is column 1, row 2 with three rows, but column 2, row 1 with three columns.
    return _rows > 0 ? glm::ivec2(index / _rows, index % _rows) : glm::ivec2(index % columns, index / columns);
}

std::vector<float> Grid::RowHeights(float insideWidth) const {
    const int columns = ColumnCount(insideWidth);
    const float width = CellWidth(insideWidth);
    std::vector<float> heights;
    int index = 0;
    for (Widget* child : Flowing()) {
        const size_t row = CellOf(index++, columns).y;
        // Indices reach a new row only after the one before it, so one push is enough. With _rows,
        // the first column adds the rows and later ones can only raise their heights.
        if (row == heights.size()) heights.push_back(_square ? width : _cellHeight);
        if (_square || _cellHeight > 0) continue;
        heights[row] = std::max(heights[row], Stack::MeasureStacked({&child, 1}, 1, width).preferred);
    }
    return heights;
}

UiExtent Grid::MeasureChildren(int axis, float insideWidth) {
    if (axis == 1) {
        const std::vector<float> heights = RowHeights(insideWidth);
        const float height = std::accumulate(heights.begin(), heights.end(), 0.0f) +
                             _gap * std::max(static_cast<float>(heights.size()) - 1, 0.0f);
        return {height, height};
    }
    const std::vector<Widget*> children = Flowing();
    const auto span = [&](float cell, size_t count) { return (cell + _gap) * static_cast<float>(count) - _gap; };
    if (_rows > 0) return {span(_cellWidth, ColumnCount(0)), span(_cellWidth, ColumnCount(0))};
    // Can shrink to one column, but would like all its children side by side.
    if (_columns <= 0) return {_cellWidth, span(_cellWidth, std::max<size_t>(children.size(), 1))};
    const UiExtent cell = Stack::MeasureStacked(children, 0, 0);
    return {span(cell.least, _columns), span(cell.preferred, _columns)};
}

void Grid::ArrangeChildren() {
    const Rect room = GetWidget().Inside();
    const int columns = ColumnCount(room.size.x);
    const float width = CellWidth(room.size.x);
    const std::vector<float> heights = RowHeights(room.size.x);
    std::vector<float> tops{0};
    for (const float height : heights) tops.push_back(tops.back() + height + _gap);
    const float used = static_cast<float>(columns) * (width + _gap) - _gap;
    // Three square cells of 100 with gaps of 10 use 320, so in a room of 400 they start at 40.
    // Cells wider than the room start at 0.
    const float left = _square && _rows <= 0 ? std::max((room.size.x - used) / 2, 0.0f) : 0;
    int index = 0;
    for (Widget* child : Flowing()) {
        const glm::ivec2 cell = CellOf(index++, columns);
        const Vector2 corner(left + static_cast<float>(cell.x) * (width + _gap), tops[cell.y]);
        Stack::PlaceStacked({&child, 1}, {room.position + corner, {width, heights[cell.y]}}, UiAlign::Stretch);
    }
    PlaceAnchored();
}

} // namespace rz
