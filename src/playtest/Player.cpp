/*
 * Drives the engine frame by frame and turns script actions into pointer and key events. Every
 * action comes down to Send or Wait, which both go through RunFrame; that chooses the length of
 * the frame, runs it, then checks the log and writes the trace. Actions on a target first call
 * Reach, which lets frames pass until a widget takes a tap. Fingers pressed by Press stay in
 * `_held` until Release, and other gestures choose their pointer ids around them. Log lines arrive
 * through a sink under a mutex, and their errors are thrown later, from CheckLog.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/display/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/scene/WorkerPool.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"
#include "playtest/Command.h"
#include "playtest/Inspection.h"
#include "playtest/Target.h"

namespace rz::playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr std::chrono::duration<double> frameLength(1.0 / 60);
constexpr double reachSeconds = 5;
// Counts frames of no length in a row, each run after a wait for the workers that failed: 180 are
// let through and the next one throws.
constexpr int longestStandstill = 180;

// Half a frame of slack, so that a sum of frames that falls just short counts as reached.
bool Before(double time) {
    // A quitting game ends the waiting too, because RunFrame then returns without running a frame.
    // With the slack, a wait of 1 second ends after 60 frames even if they add up to slightly
    // less.
    return Time::UnscaledNow() < time - frameLength.count() / 2 && !Engine::Current().IsQuitting();
}

template <class T>
T& Inside(Widget& widget, const std::string& target) {
    const Ref<T> control = widget.Object().GetComponentInChildren<T>();
    if (!control) throw Error("{} is not a {}", target, ClassName(typeid(T)));
    return *control;
}

} // namespace

Player::Player(PlayerOptions options) : _options(std::move(options)) {
    // The sink captures `this`, so the destructor has to put the outer one back. It only stores an
    // error, so that nothing is thrown into the code that logs. A line is judged when it arrives:
    // a text passed to Allow later does not excuse it.
    _outerSink = Log::SetSink([this](Log::Level level, const std::string& line) {
        if (_options.printLog) Log::Print(level, line);
        const std::scoped_lock lock(_logMutex);
        const auto isPart = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (level == Log::Level::Error && std::ranges::none_of(_allowed, isPart)) _errors.push_back(line);
    });
}

Player::~Player() {
    Log::SetSink(_outerSink);
}

void Player::Play(std::string_view lines) {
    for (const Line& line : ParseScript(lines, "script")) {
        try {
            // Each line is parsed just before it is played, so a malformed one throws after those
            // above it have taken effect.
            ParseCommand(line)(*this);
        } catch (const Error& error) {
            throw Error("{}: {}", line.text, error.what());
        }
    }
}

void Player::RunFrame() {
    Engine& engine = Engine::Current();
    if (engine.IsQuitting()) return;
    std::chrono::duration<double> length = frameLength;
    if (_options.realtime) {
        // Frames start at least one frame length apart, and a late one is passed on with its true
        // length: 25 ms after the last start, the game advances by 25 ms. The delay is not made up
        // for afterwards, since the next frame counts from `now`.
        std::this_thread::sleep_until(_lastFrame + frameLength);
        const auto now = std::chrono::steady_clock::now();
        length = now - std::exchange(_lastFrame, now);
    } else if (Service<WorkerPool>().WaitUntilIdle(1)) {
        // With the workers idle, each frame has the same length whatever the machine's speed, so
        // background work costs no game time.
        _secondsStill = 0;
    } else {
        // A frame of no length lets a long transfer show its progress.
        length = {};
        if (++_secondsStill > longestStandstill) throw Error("a transfer or a load does not end");
    }
    engine.RunFrame(length.count(), _options.drawEveryFrame);
    // The check comes first, so a frame that logged an error throws before its trace line is
    // written.
    CheckLog();
    WriteTrace();
}

void Player::Trace(const std::string& name, std::vector<std::string> values) {
    _traced = std::move(values);
    // An open stream cannot open another file, so the earlier trace is closed before the new one
    // starts.
    _trace.close();
    if (_traced.empty()) return;
    std::filesystem::create_directories(_options.shotFolder);
    _trace.open(_options.shotFolder / (name + ".txt"));
    if (!_trace) throw Error("{}.txt cannot be written", name);
}

void Player::WriteTrace() {
    if (_traced.empty()) return;
    // In real time, the game's clock is the steady clock at the start of the frame.
    const auto frame = _options.realtime ? _lastFrame : std::chrono::steady_clock::now();
    _trace << fmt::format("{:.4f}", std::chrono::duration<double>(frame.time_since_epoch()).count());
    for (const std::string& value : _traced) {
        const std::vector<std::string> read = ReadValue(value);
        // An absent value is written as `null` to keep its place in the line. Of several spellings
        // the first is taken, so an enumeration shows its name.
        _trace << ' ' << (read.empty() ? "null" : read.front());
    }
    _trace << '\n';
}

void Player::Wait(double seconds) {
    for (const double end = Time::UnscaledNow() + seconds; Before(end);) RunFrame();
}

void Player::Until(const Condition& condition, double seconds) {
    const double end = Time::UnscaledNow() + seconds;
    // The condition is asked before the clock and the quit check. One that holds already costs no
    // frame, one that comes true in the last frame still counts, and waiting for the game to quit
    // succeeds.
    for (Finding finding = condition(); !finding.holds; finding = condition()) {
        if (Engine::Current().IsQuitting()) throw Error("the game has quit");
        if (!Before(end)) throw Error("{}", finding.seen.empty() ? "it does not hold" : finding.seen);
        RunFrame();
    }
}

Widget& Player::Reach(const std::string& target) {
    Ref<Widget> reached;
    Until(
        [&] {
            const std::vector<Ref<Widget>> widgets = FindTargets(target);
            for (const Ref<Widget>& widget : widgets) {
                // Scrolling may be all that was missing, so the widget is asked again before the
                // next match is tried. If none takes a tap, the search starts over in the next
                // frame.
                if (!Ui::TakesTap(*widget)) Ui::ScrollIntoView(*widget);
                if (!Ui::TakesTap(*widget)) continue;
                reached = widget;
                return Finding{true};
            }
            return Finding{
                false, target + (widgets.empty() ? " is not shown" : " is covered, off the screen or switched off")};
        },
        reachSeconds);
    // The local handle ends here. A caller that runs more frames before it uses the control should
    // hold a Ref of its own, as Type does.
    return *reached;
}

void Player::Send(InputEvent event) {
    // One event to a frame: the game has handled a press before the move or release that follows
    // it.
    Input::Send(std::move(event));
    RunFrame();
}

Player::Finger Player::PutDown(Vector2 position) {
    // Takes the lowest id not held: with fingers 0 and 1 down, the next is 2. Only Press records
    // the finger, so other callers must send the PointerUp themselves.
    int id = 0;
    while (std::ranges::any_of(_held, [&](const auto& held) { return held.second.id == id; })) ++id;
    Send({Kind::PointerDown, id, position});
    return {id, position};
}

void Player::Press(const std::string& target) {
    if (_held.contains(target)) throw Error("{} is pressed already", target);
    const Finger finger = PutDown(Ui::CenterOf(Reach(target)));
    _held.emplace(target, finger);
}

void Player::Release(const std::string& target) {
    // The finger is found by the same spelling that Press was given. It goes up where it went
    // down, even if the widget has moved since.
    const auto held = _held.extract(target);
    if (!held) throw Error("{} is not pressed", target);
    Send({Kind::PointerUp, held.mapped().id, held.mapped().position});
}

void Player::Slide(const std::string& target, float value) {
    const Slider& slider = Inside<Slider>(Reach(target), target);
    // The product is positive only outside the range, whichever end is larger. From 0 to 10, the
    // value 12 gives 12 * 2 and throws, 4 gives 4 * -6, and both ends give 0 and pass.
    if ((value - slider.Min()) * (value - slider.Max()) > 0) {
        throw Error("{} goes from {} to {}", target, slider.Min(), slider.Max());
    }
    Drag(slider.ScreenPointOf(slider.Value()), slider.ScreenPointOf(value), 0.05);
}

void Player::Type(const std::string& target, const std::string& text) {
    const Ref<TextField> field = Inside<TextField>(Reach(target), target);
    const Finger finger = PutDown(Ui::CenterOf(field->GetWidget()));
    Send({Kind::PointerUp, finger.id, finger.position});
    if (!field->HasFocus()) throw Error("{} does not take the keyboard", target);
    // Control and A select the old text so that the new one replaces it. An empty text has nothing
    // to send, so Backspace removes the selection.
    Key("A", 0, true);
    text.empty() ? Key("Backspace") : Send({.kind = Kind::Text, .text = text});
}

void Player::Drag(Vector2 from, Vector2 to, double seconds) {
    const Finger finger = PutDown(from);
    // At least one move is sent, however short the time. 0.05 seconds make 3 moves, at a third,
    // two thirds and the full way, so the pointer is at `to` before it goes up.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameLength.count())));
    for (int step = 1; step <= steps; ++step) {
        Send({Kind::PointerMove, finger.id, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    Send({Kind::PointerUp, finger.id, to});
}

void Player::Key(const std::string& name, double seconds, bool control) {
    Send({.kind = Kind::KeyDown, .text = name, .control = control});
    // Sending KeyDown has already run one frame of the time. For 0.1 seconds, 5 more follow; for 0
    // the wait is negative and runs none.
    Wait(seconds - frameLength.count());
    Send({.kind = Kind::KeyUp, .text = name, .control = control});
}

void Player::Shoot(const std::string& name) const {
    Files::Write(_options.shotFolder / (name + ".png"), Screen::Capture().EncodePng());
}

void Player::Allow(std::string text) {
    const std::scoped_lock lock(_logMutex);
    _allowed.push_back(std::move(text));
}

void Player::CheckLog() {
    const std::scoped_lock lock(_logMutex);
    // The list is emptied as it is reported, so only the first of several errors is named and none
    // is thrown twice.
    if (!_errors.empty()) throw Error("the game logged an error: {}", std::exchange(_errors, {}).front());
}

} // namespace rz::playtest
