#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Widget.h"

// Questions about the interface as a whole, as a player meets it. Points are in screen pixels.
namespace rz::Ui {

// Brings the layout up to date now. Every frame does, and so does every question here.
void LayOut();

// The topmost widget that takes a touch there.
Ref<Widget> WidgetAt(Vector2 point);
// Active under an enabled canvas, and not faded out. It may be scrolled out of sight.
bool IsShown(Widget& widget);
// Shown, with some of it on the screen and within its masks. It may be covered.
bool IsVisible(Widget& widget);
// Whether a touch at its centre would reach it now, and find it interactable.
bool TakesTap(Widget& widget);
Vector2 CenterOf(Widget& widget);

// Canvases from back to front, parents before children.
std::vector<Ref<Widget>> ShownWidgets();
std::vector<Ref<Widget>> VisibleWidgets();
// Moves every scroll view above it, at once.
void ScrollIntoView(Widget& widget);
// What a Label or a TextField on this widget shows, without tags; empty if there is none.
std::string TextOf(Widget& widget);
// A line for each visible text that is cut short, leaves the screen or overlaps another.
std::vector<std::string> TextFaults();

// Any button or toggle was clicked, before its own handlers run; for the click sound.
Event<Widget&>& Clicked();

} // namespace rz::Ui
