#include "app/widgets/PooledScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/templates/Template.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace rz {

void PooledScrollBase::OnEnable() {
    if (!_scrollRect) _scrollRect = GetComponent<ScrollView>();
    if (!_spacer) _spacer = SceneObject::Create("Spacer", _scrollRect->Content().Object()).AddComponent<Widget>();
    _scrollRect->scrolled.Subscribe(this, [this](float) { ScrollMoved(); });
    ScrollMoved();
}

void PooledScrollBase::OnDisable() {
    _scrollRect->scrolled.Unsubscribe(this);
    InitializeElements(0, 0);
}

void PooledScrollBase::ScrollMoved() {
    const int total = TotalNumElements();
    SetLength(_scrollRect->Content(), ElementSize * static_cast<float>(total));

    const float viewLength = _scrollRect->GetWidget().Size()[_scrollRect->IsVertical()];
    const int visible = static_cast<int>(std::ceil(viewLength / ElementSize));
    const int first =
        std::clamp(static_cast<int>(Clamp01(_scrollRect->Position()) * static_cast<float>(total - visible)), 0,
                   std::max(total - visible - 1, 0));
    SetLength(*_spacer, ElementSize * static_cast<float>(first));

    const int required = std::min(visible + 1, total);
    if (required != std::ssize(_activeElements)) return InitializeElements(required, first);
    if (required == 0) return;
    // Past a whole view, the elements in between would never be seen.
    _lastCulledAbove = std::clamp(_lastCulledAbove, first - required, first + required);
    while (_lastCulledAbove < first) RepurposeElement(RepurposeMethod::TopGoesToBottom, ++_lastCulledAbove);
    while (_lastCulledAbove > first) RepurposeElement(RepurposeMethod::BottomGoesToTop, --_lastCulledAbove);
}

void PooledScrollBase::SetLength(Widget& widget, float length) const {
    _scrollRect->IsVertical() ? widget.SetHeight(length) : widget.SetWidth(length);
}

void PooledScrollBase::InitializeElements(int requiredElementsInList, int numElementsCulledAbove) {
    for (const Ref<SceneObject>& element : std::exchange(_activeElements, {})) {
        if (!element) continue;
        // It would keep its place in the layout until the end of the frame.
        element->SetActive(false);
        Destroy(element);
    }
    _lastCulledAbove = numElementsCulledAbove;
    for (int i = 0; i < requiredElementsInList; ++i) {
        SetupElement(*_activeElements.emplace_back(Template->Instantiate(_scrollRect->Content().Object())),
                     numElementsCulledAbove + i);
    }
}

void PooledScrollBase::RepurposeElement(RepurposeMethod method, int numElementsCulledAbove) {
    if (method == RepurposeMethod::TopGoesToBottom) {
        std::ranges::rotate(_activeElements, _activeElements.begin() + 1);
        _activeElements.back()->SetAsLastSibling();
        SetupElement(*_activeElements.back(), numElementsCulledAbove + static_cast<int>(_activeElements.size()) - 1);
    } else {
        std::ranges::rotate(_activeElements, _activeElements.end() - 1);
        _activeElements.front()->SetSiblingIndex(_spacer->Object().SiblingIndex() + 1);
        SetupElement(*_activeElements.front(), numElementsCulledAbove);
    }
}

} // namespace rz
