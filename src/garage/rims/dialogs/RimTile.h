#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;

// A rim in the rims window, saved or shared, or a page button; a tap tells the window its index.
class RimTile : public Component {
public:
    // `kind`: 0 a saved rim, 1 a shared one, 2 the next page, 3 the previous one.
    void Init(int kind, int index, const std::string& title, const std::string& about);
    void Mark(bool on) { _border->SetActive(on); }
    void OnClick();

    int kind = 0;
    int index = 0;

private:
    Ref<Label> _title, _about;
    Ref<SceneObject> _border;

    BOOST_DESCRIBE_CLASS(RimTile, (Component), (OnClick, kind, index), (), (_title, _about, _border))
};

} // namespace rz
