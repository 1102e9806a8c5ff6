#pragma once

#include "app/widgets/PooledScrollRect.h"

namespace rz {

class Image;
class Label;

// A track of the list, marked while it is the one playing; a tap plays it.
class MusicPlayerListElement : public PooledScrollRectElement<std::string> {
public:
    void Setup(int placement, const std::vector<std::string>& list) override;
    void Click();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelection();

    Ref<Label> musicName;
    Ref<SceneObject> selectedButonPanel;
    Ref<SceneObject> idleIcon;
    int index = -1;

    BOOST_DESCRIBE_CLASS(MusicPlayerListElement, (Component), (Click), (),
                         (musicName, selectedButonPanel, idleIcon, index))
};

// The names or paths of the current category.
class LoadedMusicList : public PooledScrollRect<std::string, MusicPlayerListElement> {
    BOOST_DESCRIBE_CLASS(LoadedMusicList, (PooledScrollBase), (), (), ())
};

} // namespace rz
