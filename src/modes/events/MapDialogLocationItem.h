/*
 * A card holds its own copy of the location and a reference to the map that made it. MapDialog
 * sets both right after creating the card and then calls UpdateView; a press on the card ends in
 * the map's PlayLocation.
 */
#pragma once

#include "modes/events/LocationData.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;
class MapDialog;

// One location's card, which stands at its place on the map.
class MapDialogLocationItem : public Component {
public:
    LocationData locationData;
    Ref<MapDialog> mapDialog;

    void OnCreate() override;

    void UpdateView();
    // Asked anew each time, since a purchase or a new level can change the answer.
    bool IsOpened() const { return locationData.IsOpened(); }
    void PlayLocation();
    // Asks first.
    void UnlockSelectedLocationForGold();

private:
    // Opens the dialog about missing gold when it returns false.
    bool CanAffordOrSaySo() const;

    Ref<SceneObject> lockPanel;
    Ref<SceneObject> _unlockButton;
    Ref<Label> locationNameText;
    Ref<Label> levelForOpenText;
    Ref<Label> locationCostText;
    Ref<Label> MoneyMultiplerText;
    Ref<Label> ExpMultiplerText;
    Ref<Image> locationImage;

    BOOST_DESCRIBE_CLASS(MapDialogLocationItem, (Component), (PlayLocation, UnlockSelectedLocationForGold), (),
                         (lockPanel, _unlockButton, locationNameText, levelForOpenText, locationCostText,
                          MoneyMultiplerText, ExpMultiplerText, locationImage))
};

} // namespace rz
