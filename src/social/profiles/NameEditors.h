#pragma once

#include "social/profiles/NameEditorDialog.h"

namespace rz {

// The two editors of names.
class ChangeNicknameDialog : public NameEditorDialog {
protected:
    Texts Names() const override;
    void Changed(const std::string& name) override;

    BOOST_DESCRIBE_CLASS(ChangeNicknameDialog, (NameEditorDialog), (), (), ())
};

// Founds a club under the name, with the player as its owner.
class CreateClubDialog : public NameEditorDialog {
protected:
    Texts Names() const override;
    void Changed(const std::string& name) override;

    BOOST_DESCRIBE_CLASS(CreateClubDialog, (NameEditorDialog), (), (), ())
};

} // namespace rz
