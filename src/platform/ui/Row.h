#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

enum class UiJustify { Start, Center, End, Between };
BOOST_DESCRIBE_ENUM(UiJustify, Start, Center, End, Between)

// Puts its children side by side. Those with `grow` share the spare room, and give way first when there is too little.
class Row : public UiLayout {
public:
    float Gap() const { return _gap; }
    void SetGap(float gap) { ChangeLayout(_gap, gap); }
    void SetJustify(UiJustify justify) { ChangeLayout(_justify, justify); }

    UiExtent MeasureChildren(int axis, float insideWidth) override;
    void ArrangeChildren() override;

protected:
    bool _vertical = false;
    UiAlign _align = UiAlign::Center;

private:
    using Line = std::vector<Widget*>;

    std::vector<Line> Lines(float width) const;
    float WidthAcross(Widget& child, float room) const;
    std::vector<float> Share(const Line& line, Vector2 room) const;
    UiExtent HeightOf(const Line& line, float width) const;
    void PlaceLine(const Line& line, Rect room) const;

    float _gap = 0;
    UiJustify _justify = UiJustify::Start;
    bool _wrap = false;

    BOOST_DESCRIBE_CLASS(Row, (UiLayout), (), (_vertical, _align), (_gap, _justify, _wrap))
};

// A Row that runs downwards, and stretches its children to its width.
class Column : public Row {
public:
    Column() {
        _vertical = true;
        _align = UiAlign::Stretch;
    }

private:
    BOOST_DESCRIBE_CLASS(Column, (Row), (), (), ())
};

} // namespace rz
