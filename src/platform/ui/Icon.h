#pragma once

#include "platform/core/Color.h"
#include "platform/ui/UiComponent.h"

namespace rz {

// A sign of the icon font, by a name that "Fonts/Icons.txt" lists, such as "settings". An empty name is no sign.
struct IconName {
    // Throws for a name that the font lacks.
    static IconName FromText(std::string_view name);
    bool operator==(const IconName&) const = default;

    char32_t code = 0;
};

// One sign, centred in its widget.
class Icon : public UiComponent {
public:
    void SetIcon(std::string_view name) { _icon = IconName::FromText(name); }
    void SetIcon(IconName icon) { _icon = icon; }
    IconName GetIcon() const { return _icon; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetSize(float size) { ChangeLayout(_size, size); }

    UiExtent Measure(int, float) override { return {_size, _size}; }
    void Draw(Painter& painter) override;

private:
    IconName _icon;
    float _size = 32;
    Color _color = Colors::White;

    BOOST_DESCRIBE_CLASS(Icon, (UiComponent), (), (), (_icon, _size, _color))
};

void DrawIcon(Painter& painter, IconName icon, Vector2 center, float size, Color color);

} // namespace rz
