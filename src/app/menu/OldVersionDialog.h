/*
 * Declares the window that asks for an update, with one text that is filled in on opening and one
 * button.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// A forward declaration is enough for the Ref below.
class Label;

// Parameter 0: the newest version.
class OldVersionDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void GetUpdate();

private:
    Ref<Label> descriptionText;

    BOOST_DESCRIBE_CLASS(OldVersionDialog, (BasePopUpDialog), (GetUpdate), (), (descriptionText))
};

} // namespace rz
