/*
 * Checks the name and password locally, sends them to SocialNetwork, and either closes or shows
 * why it failed. The button's state doubles as the mark of a login under way.
 */
#include "backend/account/LogInDialog.h"

#include "platform/account/SocialNetwork.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {

RZ_COMPONENT(LogInDialog);

void LogInDialog::OnOpen(const Params& param) {
    _loggedIn = param.GetAction(0);
    _name->Focus();
}

void LogInDialog::GoToPassword() {
    _password->Focus();
}

void LogInDialog::LogIn() {
    // Keeps a second login from starting while one is waiting, even if the call does not come from
    // the button.
    if (!_logInButton->Interactable()) return;
    // Only the name is trimmed; spaces in a password are part of it.
    const std::string name(Text::Trim(_name->Text()));
    if (!Protocol::IsValidName(name))
        return ShowProblem("A name is 3 to 24 Latin letters, digits, dots and underscores.");
    if (_password->Text().size() < Protocol::MinPasswordLength)
        return ShowProblem("A password has at least {0} characters.");

    SetWaiting(true);
    // The dialog owns this object and passes it with the request; each attempt replaces the last
    // one.
    _attempt = std::make_unique<Tracked>();
    using Result = SocialNetwork::LoginResult;
    SocialNetwork::LogIn(_attempt.get(), name, _password->Text(), [this](Result result) {
        if (result == Result::LoggedIn) {
            Guard(_loggedIn);
            return Close();
        }
        // Must come before ShowProblem, since SetWaiting also clears the message.
        SetWaiting(false);
        ShowProblem(result == Result::WrongPassword ? "Wrong password, or this name belongs to someone else."
                                                    : "The server cannot be reached. Try again later.");
    });
}

void LogInDialog::SetWaiting(bool waiting) {
    _logInButton->SetInteractable(!waiting);
    _spinner->SetActive(waiting);
    _problem->SetText("");
}

void LogInDialog::ShowProblem(const std::string& key) {
    // The number goes with every message, but only the one with {0} uses it.
    _problem->SetTranslated(key, Protocol::MinPasswordLength);
}

} // namespace rz
