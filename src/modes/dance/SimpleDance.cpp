#include <algorithm>
#include <cmath>

#include "modes/dance/DanceItems.h"
#include "modes/dance/GameplayDanceDialog.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// The simple dance: the car hops whichever move is pressed, and a move within `beatWindow` of a beat meets it. The
// detector tells of a beat only once it has come, so a move just before one waits for it.
namespace rz {
namespace {

constexpr float approachFrom = 1.6f;
constexpr double longestBeat = 2;
constexpr double fadeSeconds = 0.3;

} // namespace

void GameplayDanceDialog::Beat() {
    const double now = Time::Now();
    if (_lastBeat) _beatInterval = std::clamp(now - *_lastBeat, double{simpleBeatInterval}, longestBeat);
    _lastBeat = now;
    PulseButton(this, beatRing->Object(), 1.25f, 0.12f);
    if (_earlyMove) {
        const double offBy = Time::Now() - *std::exchange(_earlyMove, {});
        HitBeat(OnBeatPercent(offBy));
        return;
    }
    // A beat that nothing met before the next is a miss.
    if (std::exchange(_openBeat, Time::Now())) MissBeat("Missed");
}

void GameplayDanceDialog::MoveOnBeat() {
    if (!gameStarted) return;
    const double now = Time::Now();
    if (_openBeat) return HitBeat(OnBeatPercent(now - *std::exchange(_openBeat, {})));
    // Two moves waiting for one beat: the first was off it.
    if (std::exchange(_earlyMove, now)) MissBeat("Off the beat");
}

void GameplayDanceDialog::CloseLateBeats() {
    const double now = Time::Now();
    if (_openBeat && now - *_openBeat > beatWindow) {
        _openBeat.reset();
        MissBeat("Missed");
    }
    if (_earlyMove && now - *_earlyMove > beatWindow) {
        _earlyMove.reset();
        MissBeat("Off the beat");
    }
}

void GameplayDanceDialog::ShowNextBeat() {
    if (!_lastBeat) return;
    const double since = Time::Now() - *_lastBeat;
    const auto closed = static_cast<float>(std::min(since / _beatInterval, 1.0));
    // A beat that is late leaves the ring on the mark, fading.
    const auto alpha = static_cast<float>(since < _beatInterval ? closed : 1 - (since - _beatInterval) / fadeSeconds);
    beatApproach->Object().SetLocalScale(Vector3(approachFrom - (approachFrom - 1) * closed));
    beatApproach->SetBorder(5, indicatorColorBlue.WithAlpha(std::max(alpha, 0.0f)));
}

int GameplayDanceDialog::OnBeatPercent(double offBy) const {
    const double late = std::min(std::abs(offBy) / beatWindow, 1.0);
    return std::max(100 - static_cast<int>(late * 100), 1);
}

// A hit scores as any other, and its percentage counts toward the accuracy.
void GameplayDanceDialog::HitBeat(int percent) {
    Hit(percent, {});
    IndicatorPulse(indicatorColorBlue);
    ShowBeatText(fmt::format("{}%", percent), Colors::White);
}

void GameplayDanceDialog::MissBeat(std::string_view why) {
    Miss();
    IndicatorPulse(indicatorColorRed);
    ShowBeatText(Translate(why), indicatorColorRed);
}

void GameplayDanceDialog::ShowBeatText(std::string text, Color color) {
    beatText->SetColor(color);
    beatText->SetText(std::move(text));
    KillTweens("BeatText");
    beatText->Object().SetLocalScale(Vector3(0.6f));
    TweenScale(this, beatText->Object(), Vector3(1), 0.2f).Easing(Ease::OutBack).Id("BeatText");
}

} // namespace rz
