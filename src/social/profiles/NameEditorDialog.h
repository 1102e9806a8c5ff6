#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class CanvasGroup;
class Label;
class TextField;

// A name that the server checks before it may be taken: a nickname or a club's. The local rule comes first, and
// every edit needs a new check before the name can be sent.
class NameEditorDialog : public BasePopUpDialog {
public:
    int charactersLimit = 24;

    void OnOpen(const Params& param) override;
    void OnChangeText(const std::string& text);
    void CheckName();
    void SubmitName();

    // The text of the local rule that the name breaks, or none.
    static std::optional<std::string> BrokenRule(std::string_view name, int limit);

protected:
    struct Texts {
        const char* checkAction;
        const char* changeAction;
        const char* key;
        const char* free;
        const char* taken;
    };
    virtual Texts Names() const = 0;
    // After the server has taken the name.
    virtual void Changed(const std::string& name) = 0;

private:
    void EnableSubmit(bool enabled);
    void ShowMessage(bool success, const std::string& text);

    std::string _name;
    Ref<TextField> _input;
    Ref<Button> checkButton;
    Ref<CanvasGroup> submitGroup;
    Ref<SceneObject> messagePanel;
    Ref<SceneObject> successIcon;
    Ref<SceneObject> errorIcon;
    Ref<Label> messageText;
    Ref<Label> previewText;
    Ref<Label> counterText;
    bool _submitting = false;

    BOOST_DESCRIBE_CLASS(NameEditorDialog, (BasePopUpDialog), (charactersLimit, OnChangeText, CheckName, SubmitName),
                         (),
                         (_name, _input, checkButton, submitGroup, messagePanel, successIcon, errorIcon, messageText,
                          previewText, counterText))
};

} // namespace rz
