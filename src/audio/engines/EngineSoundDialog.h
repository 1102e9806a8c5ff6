#pragma once

#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class AudioClip;
class AudioSource;
class EngineSoundItemPrefab;
class ProgressBar;
class Template;

// Lists the engine sounds, plays the chosen one and writes it to the working copy.
class EngineSoundDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void SelectSound(const std::string& id, std::shared_ptr<AudioClip> clip);
    // Revs up, holds, and falls back to idle.
    void PushTrottle();

private:
    void StopRevving();
    Tween TweenPitch(float to, float seconds);
    void SetPitch(float pitch);

    Ref<AudioSource> source;
    Ref<ProgressBar> _revs;
    std::shared_ptr<Template> _rowPrefab;
    Ref<SceneObject> content;
    std::vector<Ref<EngineSoundItemPrefab>> sounds;
    // What each sound is like, in the order of the rows.
    std::vector<std::string> _titles;
    float maxPitch = 2;
    float defaultpitch = 0.7f;
    float duration = 2;
    std::string currentId;

    BOOST_DESCRIBE_CLASS(EngineSoundDialog, (TuningEditorDialog), (PushTrottle), (),
                         (source, _revs, _rowPrefab, content, sounds, _titles, maxPitch, defaultpitch, duration,
                          currentId))
};

} // namespace rz
