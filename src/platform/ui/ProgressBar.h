#pragma once

#include "platform/core/Color.h"
#include "platform/ui/UiComponent.h"

namespace rz {

// A rounded track that fills from the left.
class ProgressBar : public UiComponent {
public:
    float Value() const { return _value; }
    // Limited to 0..1.
    void SetValue(float value) { _value = Clamp01(value); }
    void SetColor(Color color);

    void Draw(Painter& painter) override;

private:
    float _value = 0;
    Color _trackColor = Colors::Black;
    Color _color = Colors::White;
    std::optional<Color> _gradient;

    BOOST_DESCRIBE_CLASS(ProgressBar, (UiComponent), (), (), (_value, _trackColor, _color, _gradient))
};

} // namespace rz
