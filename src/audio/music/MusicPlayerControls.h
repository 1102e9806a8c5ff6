#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class Slider;

// The name, position and length of the playing track.
class MusicPlayerView : public Component {
public:
    void OnFrame() override;

private:
    Ref<Slider> sliderMusic;
    Ref<Label> currentTrackTime;
    Ref<Label> trackLenght;
    Ref<Label> trackName;

    BOOST_DESCRIBE_CLASS(MusicPlayerView, (Component), (), (), (sliderMusic, currentTrackTime, trackLenght, trackName))
};

// Shows play while the music is silent and pause while it plays.
class PlayPauseButton : public Component {
public:
    void Click();
    void OnFrame() override;

private:
    Ref<SceneObject> playButton;
    Ref<SceneObject> pauseButton;

    BOOST_DESCRIBE_CLASS(PlayPauseButton, (Component), (Click), (), (playButton, pauseButton))
};

class PlayerNextPreviousButton : public Component {
public:
    bool next = true;
    void Click();

    BOOST_DESCRIBE_CLASS(PlayerNextPreviousButton, (Component), (next, Click), (), ())
};

} // namespace rz
