#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace rz {

class Label;
struct PreviewUserData;

// One snapshot in the list; one that cannot be read shows that it is damaged, and offers nothing.
class BackupItemView : public Component {
public:
    void Init(const std::string& name, const std::optional<PreviewUserData>& preview);
    void LoadBackup();

private:
    Ref<Label> timeText;
    Ref<Label> labelText;
    Ref<Label> goldText;
    Ref<Label> moneyAmount;
    Ref<Label> carsAmount;
    Ref<Label> levelText;
    Ref<SceneObject> _preview;
    Ref<SceneObject> _damaged;
    std::string backupName;

    BOOST_DESCRIBE_CLASS(BackupItemView, (Component), (LoadBackup), (),
                         (timeText, labelText, goldText, moneyAmount, carsAmount, levelText, _preview, _damaged,
                          backupName))
};

} // namespace rz
