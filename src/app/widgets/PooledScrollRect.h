#pragma once

#include <deque>

#include "platform/scene/Component.h"

namespace rz {

class ScrollView;
class Template;
class Widget;

// The half of PooledScrollRect that does not depend on what is listed.
class PooledScrollBase : public Component {
public:
    // The length of an element along the list. The content is a Column or a Row with no gap.
    float ElementSize = 100;

    void OnEnable() override;
    void OnDisable() override;
    // The view may have been resized.
    void OnLateFrame() override { ScrollMoved(); }

protected:
    virtual int TotalNumElements() const = 0;
    virtual void SetupElement(SceneObject& element, int placement) = 0;

private:
    enum class RepurposeMethod { TopGoesToBottom, BottomGoesToTop };

    void ScrollMoved();
    void SetLength(Widget& widget, float length) const;
    void InitializeElements(int requiredElementsInList, int numElementsCulledAbove);
    void RepurposeElement(RepurposeMethod method, int numElementsCulledAbove);

    std::shared_ptr<rz::Template> Template;
    Ref<ScrollView> _scrollRect;
    // Stands in for the entries that were scrolled past.
    Ref<Widget> _spacer;
    std::deque<Ref<SceneObject>> _activeElements;
    int _lastCulledAbove = -1;

    BOOST_DESCRIBE_CLASS(PooledScrollBase, (Component), (ElementSize), (), (Template, _scrollRect))
};

// A row of a PooledScrollRect. It is set up again for each entry that it comes to show.
template <class TData>
class PooledScrollRectElement : public Component {
public:
    virtual void Setup(int placement, const std::vector<TData>& allData) = 0;
};

// A long list on a ScrollView's object, with only as many elements as fit in the view and one more. After changing
// the entries, switch its object off and on. A subclass describes PooledScrollBase as its base.
template <class TData, std::derived_from<PooledScrollRectElement<TData>> TElement>
class PooledScrollRect : public PooledScrollBase {
public:
    std::vector<TData> _scrollListData;

private:
    int TotalNumElements() const override { return static_cast<int>(_scrollListData.size()); }
    void SetupElement(SceneObject& element, int placement) override {
        element.GetComponent<TElement>()->Setup(placement, _scrollListData);
    }
};

} // namespace rz
