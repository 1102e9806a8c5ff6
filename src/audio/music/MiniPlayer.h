#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;
class Image;
class Label;

// A player that slides in from the edge of the garage, and moves on to the next track when one ends.
class MiniPlayer : public Component {
public:
    std::vector<Color> colors;
    float durationColorChange = 3;
    // Where it slides to, from where the template put it.
    Vector3 targetShowPos;

    void ShowPlayer();
    void HidePlayer();
    void Play();
    void Pause();
    void Next();
    void Previous();
    void UpdateView();

    void OnStart() override;

private:
    void ColorLoop();
    void CheckTrack();

    Ref<Image> background;
    Ref<SceneObject> showButton;
    Ref<SceneObject> hideButton;
    Ref<Label> trackNameText;
    Ref<CanvasGroup> canvasGroupTrackName;
    Ref<SceneObject> playButton;
    Ref<SceneObject> pauseButton;
    Vector3 startLocalPosition;
    // Its own, so that a colour does not change the game's draws.
    RandomSequence _shades;

    BOOST_DESCRIBE_CLASS(
        MiniPlayer, (Component),
        (colors, durationColorChange, targetShowPos, ShowPlayer, HidePlayer, Play, Pause, Next, Previous), (),
        (background, showButton, hideButton, trackNameText, canvasGroupTrackName, playButton, pauseButton))
};

} // namespace rz
