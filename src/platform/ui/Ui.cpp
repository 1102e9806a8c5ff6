/*
 * Answers questions about the interface as it stands on the screen: what lies at a point, what is
 * shown, whether a tap would arrive, and which texts are badly placed. Most answers come from
 * walking the widget tree from the root canvases, handing each widget's state (clip, transform,
 * alpha) down to its children. WidgetAt and the lists lay out first, so that the boxes are
 * current. TextFaults builds on the visible list and depends on its order, parents before children
 * and earlier roots first.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/display/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiSystem.h"

namespace rz {
namespace {

// Anything below this alpha counts as not shown.
constexpr float faintest = 0.01f;

bool HasArea(Rect rect, float side = 0) {
    return rect.size.x > side && rect.size.y > side;
}

bool TakesTouches(Widget& widget) {
    return std::ranges::any_of(widget.Parts(), &UiComponent::BlocksTouches) ||
           !EnabledHandlers<PointerHandler>(widget.Object()).empty() ||
           !EnabledHandlers<DragHandler>(widget.Object()).empty();
}

// Tries the children before the widget itself, and the last child first, since later ones lie on
// top. A child may be hit outside its parent's box, as long as the clip for children contains the
// point.
Widget* Hit(Widget& widget, const UiState& inherited, Vector2 point) {
    const UiState state = widget.Enter(inherited);
    // Closes the whole branch to touches, children included.
    if (!state.takesTouches) return nullptr;
    if (const UiState below = widget.ForChildren(state); below.clip.Contains(point)) {
        const auto children = widget.Children();
        for (size_t i = children.size(); i-- > 0;) {
            if (Widget* hit = Hit(*children[i], below, point)) return hit;
        }
    }
    return widget.Box().Contains(state.ToLocal(point)) && TakesTouches(widget) ? &widget : nullptr;
}

void CollectShown(Widget& widget, const UiState& inherited, bool inSightOnly, std::vector<Ref<Widget>>& found) {
    const UiState state = widget.Enter(inherited);
    // Drops the children too, whereas a widget that is merely out of sight still has its children
    // looked at.
    if (state.alpha < faintest) return;
    if (!inSightOnly || HasArea(Intersection(state.clip, state.ToScreen(widget.Box())))) found.emplace_back(widget);
    const UiState below = widget.ForChildren(state);
    for (Widget* child : widget.Children()) CollectShown(*child, below, inSightOnly, found);
}

std::vector<Ref<Widget>> AllShown(bool inSightOnly) {
    Ui::LayOut();
    std::vector<Ref<Widget>> found;
    for (Canvas* canvas : Service<UiSystem>().Roots()) {
        CollectShown(canvas->GetWidget(), canvas->RootState(), inSightOnly, found);
    }
    return found;
}

struct SeenText {
    std::string text;
    Rect rect;
};

} // namespace

void Ui::LayOut() {
    Service<UiSystem>().LayOut();
}

Ref<Widget> Ui::WidgetAt(Vector2 point) {
    LayOut();
    const std::vector<Canvas*> roots = Service<UiSystem>().Roots();
    // From the last root to the first, so that the uppermost canvas wins.
    for (size_t i = roots.size(); i-- > 0;) {
        if (Widget* hit = Hit(roots[i]->GetWidget(), roots[i]->RootState(), point)) return hit;
    }
    return {};
}

bool Ui::IsShown(Widget& widget) {
    const auto state = widget.State();
    return state && state->alpha >= faintest;
}

bool Ui::IsVisible(Widget& widget) {
    // State() can be dereferenced here because IsShown has found it present.
    return IsShown(widget) && HasArea(Intersection(widget.State()->clip, widget.ScreenRect()));
}

Vector2 Ui::CenterOf(Widget& widget) {
    return widget.ScreenRect().Center();
}

// Tries the widget's centre as a finger would: what is hit there must lead to the same receiver as
// the widget itself, or, for a widget that is no Control, to a receiver inside it.
bool Ui::TakesTap(Widget& widget) {
    if (!IsVisible(widget) || !widget.State()->interactable) return false;
    const Ref<Widget> hit = WidgetAt(CenterOf(widget));
    if (!hit) return false;
    // A caption or a picture stands for the control that it is part of.
    const Ref<SceneObject> receiver = PointerReceiver(hit->Object());
    // Nothing would handle the tap, so it is enough that the widget or something within it was
    // hit.
    if (!receiver) return hit->Object().IsWithin(widget.Object());
    const Ref<Control> control = receiver->GetComponent<Control>();
    if (control && !control->IsUsable()) return false;
    const Ref<SceneObject> own = PointerReceiver(widget.Object());
    return receiver == own || (!widget.GetComponent<Control>() && receiver->IsWithin(widget.Object()));
}

std::vector<Ref<Widget>> Ui::ShownWidgets() {
    return AllShown(false);
}

std::vector<Ref<Widget>> Ui::VisibleWidgets() {
    return AllShown(true);
}

void Ui::ScrollIntoView(Widget& widget) {
    for (Ref<Widget> above = widget.Parent(); above; above = above->Parent()) {
        // Goes on after the first view found, since a scroll view may itself lie within another.
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>()) view->ScrollTo(widget);
    }
}

std::string Ui::TextOf(Widget& widget) {
    if (const Ref<Label> label = widget.GetComponent<Label>(); label && label->Enabled()) return label->PlainText();
    const Ref<TextField> field = widget.GetComponent<TextField>();
    return field ? field->ShownText() : "";
}

namespace {

// Beyond the edge of a plate that is large enough to be a window's panel, rather than a badge on a button, or in
// such a plate that the screen cuts.
bool SpillsOutOfItsWindow(Widget& widget, Rect ink) {
    const Vector2 screen = Screen::Size();
    for (Ref<Widget> above = widget.Parent(); above; above = above->Parent()) {
        if (!std::ranges::any_of(above->Parts(), &UiComponent::BlocksTouches)) continue;
        const std::optional<UiState> state = above->State();
        if (!state) continue;
        const Rect plate = state->ToScreen(above->Box());
        // Plates under 15% of the screen's area are passed over. On a screen of 1000 by 2000 the
        // bound is 300000, which a panel of 600 by 500 just reaches.
        if (plate.size.x * plate.size.y < 0.15f * screen.x * screen.y) continue;
        const Rect seen = Intersection(plate, {{}, screen});
        // The ink lost outside the visible plate may measure up to 1, which leaves room for
        // rounding.
        if (glm::length(Intersection(seen, ink).size - ink.size) > 1) return true;
        // A window that grew past the screen's edge with what it holds.
        if (glm::length(seen.size - plate.size) > 1) return true;
    }
    return false;
}

} // namespace

// Goes through the visible widgets in drawing order and compares each label with the texts seen
// before it. One label can add several faults.
std::vector<std::string> Ui::TextFaults() {
    std::vector<std::string> faults;
    std::vector<SeenText> seen;
    const Rect screen{{}, Screen::Size()};
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const UiState state = *widget->State();
        // A panel hides the texts behind it, and a backdrop puts them out of mind.
        if (std::ranges::any_of(widget->Parts(), &UiComponent::BlocksTouches)) {
            const Rect cover = Intersection(state.clip, state.ToScreen(widget->Box()));
            // Only texts drawn earlier are dropped; this widget's own text is added further down.
            std::erase_if(seen, [&](const SeenText& text) { return HasArea(Intersection(cover, text.rect)); });
        }
        const Ref<Label> label = widget->GetComponent<Label>();
        if (!label || !label->Enabled() || label->PlainText().empty()) continue;
        // The checks below compare with the screen's edges and other texts there, so canvases in
        // the world are left out.
        if (widget->Object().GetComponentInParent<Canvas>()->InWorld()) continue;

        const Rect whole = state.ToScreen(label->InkRect());
        // Overlaps are judged by the part left after clipping, while the edge checks need the
        // whole ink.
        const SeenText text{label->PlainText(), Intersection(state.clip, whole)};
        // Inside a scroll view, a text may lie beyond the edge until it is scrolled to.
        const bool scrolls = static_cast<bool>(widget->Object().GetComponentInParent<ScrollView>());
        if (label->IsClipped()) faults.push_back(fmt::format("\"{}\" is cut short", text.text));
        if (!scrolls && glm::length(Intersection(screen, whole).size - whole.size) > 1) {
            faults.push_back(fmt::format("\"{}\" leaves the screen", text.text));
        }
        if (!scrolls && SpillsOutOfItsWindow(*widget, whole)) {
            faults.push_back(fmt::format("\"{}\" spills out of its window", text.text));
        }
        for (const SeenText& other : seen) {
            // An overlap must exceed 1 both ways, so texts that merely touch are not reported.
            if (!HasArea(Intersection(other.rect, text.rect), 1)) continue;
            faults.push_back(fmt::format("\"{}\" overlaps \"{}\"", text.text, other.text));
        }
        seen.push_back(text);
    }
    return faults;
}

Event<Widget&>& Ui::Clicked() {
    return Service<UiSystem>().clicked;
}

} // namespace rz
