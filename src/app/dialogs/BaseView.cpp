/*
 * Connects a view to UI changes when it starts, if there is a UIManager.
 */
#include "app/dialogs/BaseView.h"

#include "app/UIManager.h"

namespace rz {

void BaseView::OnStart() {
    if (UIManager::ins) UIManager::ins->AnyChanged.Subscribe(this, &BaseView::UpdateView);
}

} // namespace rz
