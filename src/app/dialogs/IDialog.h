/*
 * Names the two calls by which a window is opened and closed.
 */
#pragma once

#include "app/dialogs/Params.h"

namespace rz {

class IDialog {
public:
    virtual void Open(Action onClose, const Params& param) = 0;
    virtual void Close() = 0;

protected:
    // Protected, so no dialog can be deleted through this interface.
    ~IDialog() = default;
};

} // namespace rz
