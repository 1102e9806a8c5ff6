#pragma once

#include <deque>
#include <map>

#include "platform/scene/Component.h"

namespace rz {

class Canvas;
class Texture;
class UIWindowBase;

// What the garage scene opens with.
BOOST_DEFINE_ENUM_CLASS(UIParams, MAIN_MENU, AUTODEALER, GARAGE);
BOOST_DEFINE_ENUM_CLASS(UIState, NONE, MAIN_MENU, GARAGE, ABOUT, FREE_RIDE, VISUAL_TUNING, SETTINGS, GET_GOLD, PROFILE,
                        CAR_SHOP, VINYLS, PAINTING, RIMS, BACK_BUTTON);

// Lasts for the whole run. It routes the back keys, tells the interface to refresh, and shows one-line messages.
class UIManager : public Component {
public:
    static inline Ref<UIManager> ins;

    // Whoever returns to the garage sets GARAGE first.
    UIParams uiparams = UIParams::MAIN_MENU;
    UIState uistate = UIState::NONE;
    std::vector<Ref<UIWindowBase>> openedWindows;

    Event<> AnyChanged;
    Event<> AnySocialChanged;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Changed() { AnyChanged.Raise(); }
    void UpdateSocial() { AnySocialChanged.Raise(); }

    // A message that is a key of the translation is shown translated. It is dropped, with its `onClose`, while one of
    // its kind is on the screen, or when `internet` is set and the network is unreachable.
    void ShowMessage(const std::string& message, bool internet = false, Action onClose = {});
    void ShowSuccesMessage(const std::string& message, bool internet = false, Action onClose = {});
    void ShowErrorMessage(const std::string& message, bool internet = false, Action onClose = {});
    // Is never dropped: it waits for its turn. The picture, if there is one, heads it.
    void QueueMessage(std::string message, std::shared_ptr<Texture> picture = {});
    // Appends the days, hours and minutes in that many seconds.
    void ShowErrorMessageWithTime(double seconds, const std::string& message);
    void ShowErrorMessageAndGoToGarage(const std::string& message, bool internet = false);
    // Leaves whatever is being played, and opens the garage's car selection.
    void GoToGarage();

    // Enables the canvas under `uiStatesObject` that is named after the state, and disables the others.
    void ShowState(UIState newState);
    void LoadingCarCanvasActive(bool isActive);
    void CloseLastOpenedWindow();
    // Calls the operation of that name, if there is one.
    void OnClick(const std::string& cmd);

private:
    void ShowQueuedMessage();

    std::deque<std::pair<std::string, std::shared_ptr<Texture>>> _queuedMessages;
    Ref<SceneObject> uiStatesObject;
    Ref<Canvas> loadingCarCanvas;
    std::map<UIState, Ref<Canvas>> uistates;
    bool _writeFailed = false;

    BOOST_DESCRIBE_CLASS(UIManager, (Component),
                         (uiparams, uistate, Changed, UpdateSocial, ShowState, LoadingCarCanvasActive,
                          CloseLastOpenedWindow, OnClick),
                         (), (uiStatesObject, loadingCarCanvas))
};

} // namespace rz
