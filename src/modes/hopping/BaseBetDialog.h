#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;
class ProfilePanelView;
class Slider;
struct LocationData;

// Takes the stake and a point of respect, and leaves for the duel. It opens under the map, so it follows the location
// until that is chosen.
class BaseBetDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    void OnFrame() override;

    void OnChangeBet(float val);
    void PlayHopping() { TryMakeBet(); }

protected:
    struct Limits {
        int min, max, first;
    };

    virtual Limits LimitsAt(const LocationData& location) const = 0;
    virtual bool IsOnline() const = 0;

    Ref<ProfilePanelView> opponentProfileView;

private:
    void ShowLocation();
    void TryMakeBet();

    Ref<Label> minText;
    Ref<Label> maxText;
    Ref<Label> currentBet;
    Ref<Slider> betSlider;
    Ref<ProfilePanelView> userProfileView;
    Ref<Label> _locationName;
    Ref<Label> _money;
    std::string _shownLocation;

    BOOST_DESCRIBE_CLASS(BaseBetDialog, (BasePopUpDialog), (OnChangeBet, PlayHopping), (opponentProfileView),
                         (minText, maxText, currentBet, betSlider, userProfileView, _locationName, _money))
};

} // namespace rz
