#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
struct PreviewUserData;

// One snapshot in the list.
class BackupItemView : public Component {
public:
    void Init(const std::string& name, const PreviewUserData& preview);
    void LoadBackup();

private:
    Ref<Label> timeText;
    Ref<Label> labelText;
    Ref<Label> goldText;
    Ref<Label> moneyAmount;
    Ref<Label> carsAmount;
    Ref<Label> levelText;
    std::string backupName;

    BOOST_DESCRIBE_CLASS(BackupItemView, (Component), (LoadBackup), (),
                         (timeText, labelText, goldText, moneyAmount, carsAmount, levelText, backupName))
};

} // namespace rz
