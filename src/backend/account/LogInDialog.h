#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class Label;
class TextField;

// The social network's window: a name and a password. Parameter 0 is an action that runs when the player is logged
// in. Closing it gives up, also while it waits for the server.
class LogInDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override { _attempt.reset(); }

    void GoToPassword();
    void LogIn();

private:
    void SetWaiting(bool waiting);
    void ShowProblem(const std::string& key);

    Ref<TextField> _name;
    Ref<TextField> _password;
    Ref<Label> _problem;
    Ref<Button> _logInButton;
    Ref<SceneObject> _spinner;
    Action _loggedIn;
    // Owns the request that is under way.
    std::unique_ptr<Tracked> _attempt;

    BOOST_DESCRIBE_CLASS(LogInDialog, (BasePopUpDialog), (GoToPassword, LogIn), (),
                         (_name, _password, _problem, _logInButton, _spinner))
};

} // namespace rz
