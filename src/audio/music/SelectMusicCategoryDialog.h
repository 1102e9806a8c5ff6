#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Where the music of a dance comes from. It stays open under the window it leads to.
class SelectMusicCategoryDialog : public BasePopUpDialog {
public:
    void SelectGameMusic();
    void SelectMusicManual();
    void AutomaticSearchMusic();

    BOOST_DESCRIBE_CLASS(SelectMusicCategoryDialog, (BasePopUpDialog),
                         (SelectGameMusic, SelectMusicManual, AutomaticSearchMusic), (), ())
};

} // namespace rz
