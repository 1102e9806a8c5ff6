#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class Slider;

// The slider that chooses how long a dance lasts, from the shortest dance up to the whole track. Every change of the
// music sets it back to the whole track.
class SelectGameTime : public Component {
public:
    void OnChangePlayTime(float value);
    void UpdateView();
    void UpdateSlider();
    std::string MinGameTime() const;
    std::string MaxGameTime() const;
    std::string CurPlayTime() const;

    // Such as "3:05": the seconds are whole after rounding to the millisecond.
    static std::string MinutesAndSeconds(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;

private:
    Ref<Label> minPlayTimeText;
    Ref<Label> maxPlayTimeText;
    Ref<Label> curPlayTimeText;
    Ref<Slider> gameTimeSlider;

    BOOST_DESCRIBE_CLASS(SelectGameTime, (Component), (OnChangePlayTime), (),
                         (minPlayTimeText, maxPlayTimeText, curPlayTimeText, gameTimeSlider))
};

} // namespace rz
