#pragma once

#include "platform/ui/Widget.h"

namespace rz {

class Painter;

// The base of what lives on a Widget: it may take room, draw, take touches or change what its children inherit.
// None of these callbacks may change the hierarchy.
class UiComponent : public Component {
public:
    Widget& GetWidget() const { return *_widget; }

    void OnAttach() override { _widget = Object().GetOrAddComponent<Widget>(); }

    // The room that it needs inside the padding.
    virtual UiExtent Measure(int /*axis*/, float /*insideWidth*/) { return {}; }
    virtual void OnLaidOut() {}
    virtual void Affect(UiState&) {}
    virtual void AffectChildren(UiState&) {}
    // As Affect, for the eye only: touches do not follow.
    virtual void AffectDrawing(UiState&) {}
    // In the widget's own pixels, under its children and over them.
    virtual void Draw(Painter&) {}
    virtual void DrawOver(Painter&) {}
    // A widget with a pointer or drag handler takes touches in any case.
    virtual bool BlocksTouches() const { return false; }
    // Drawn before the object's other components.
    virtual bool IsBackground() const { return false; }
    virtual bool PlacesItself() const { return false; }

protected:
    template <class T>
    void ChangeLayout(T& member, const T& value) {
        if (std::exchange(member, value) != value) _widget->Invalidate();
    }

private:
    Ref<Widget> _widget;

    BOOST_DESCRIBE_CLASS(UiComponent, (Component), (), (), ())
};

// Places a widget's children. A widget that has none stacks them.
class UiLayout : public UiComponent {
public:
    virtual UiExtent MeasureChildren(int axis, float insideWidth) = 0;
    virtual void ArrangeChildren() = 0;

protected:
    // A child with an anchor leaves the flow, and is placed against the whole box.
    std::vector<Widget*> Flowing() const;
    void PlaceAnchored() const;

private:
    BOOST_DESCRIBE_CLASS(UiLayout, (UiComponent), (), (), ())
};

} // namespace rz
