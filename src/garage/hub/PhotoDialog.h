#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The garage with next to nothing in the way, for pictures.
class PhotoDialog : public BaseDialog {
public:
    void BackButtonActions() override;

private:
    BOOST_DESCRIBE_CLASS(PhotoDialog, (BaseDialog), (), (), ())
};

} // namespace rz
