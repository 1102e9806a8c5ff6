#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The kind of dance, before the music is chosen.
class DanceSelectControlDialog : public BasePopUpDialog {
public:
    void SelectClassicDance();
    void SelectShowDance();
    void SelectSimpleMode();
    void SelectRenewalDance();

private:
    void Select(int control);

    BOOST_DESCRIBE_CLASS(DanceSelectControlDialog, (BasePopUpDialog),
                         (SelectClassicDance, SelectShowDance, SelectSimpleMode, SelectRenewalDance), (), ())
};

} // namespace rz
