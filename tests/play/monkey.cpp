/*
 * Feeds a game random input until a step count is reached or something throws. Play repeats Step,
 * which draws habits by weight and then runs frames; most habits only queue events, and Frames is
 * where the game takes them in, the watchdog inspects the result and a game that has quit is
 * launched again. The habits share lastTap_, so that presses, drags and repeated taps can meet an
 * earlier tap, and timesWorked_, which steers towards neglected controls. What they do goes into a
 * short log that Play attaches to a fault.
 */
#include "play/monkey.hpp"

#include <array>
#include <numeric>

#include <fmt/format.h>

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/input_field.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using Phase = PointerEvent::Phase;

// Counts log entries, not steps: a step adds at least two, its deed and the closing dash, so the
// log reaches back twenty steps at most.
constexpr std::size_t kDeedsTold = 40;
constexpr std::array kBuildingPlaces{"Window/InfoWin", "Window/InfoWin/Bg/BtnList", "Window/LayoutWin/Bg",
                                     "Window/LayoutWin/Bg/InfoGr"};

Vec2 MiddleOf(const Node& control) {
    return Canvas::ScreenBox(control).Centre();
}

// A node counts as within itself. The climb ends with false at an empty node, so a pick that hit
// nothing is within no control.
bool IsWithin(const Node& node, const Node& ancestor) {
    return node && (node == ancestor || IsWithin(node.Parent(), ancestor));
}

}  // namespace

// The words are meant to be awkward: markup with a format placeholder, separators and quotes, a
// character beyond the basic Unicode plane, a lone blank, and 300 wide letters.
Monkey::Monkey(Player& player, Dice& dice)
    : player_{player}, dice_{dice}, words_{"Heron", "あめのしま", "<b>{0}",      "#,\"\\",
                                           "🌧",  " ",          "ABCDEFGHIJK", std::string(300, 'W')} {
    auto& script = player.Host().Http().script;
    // A player without a server has no script to wrap, and then network_ changes nothing.
    if (!script) return;
    // The capture copies the old script before the assignment replaces it, so undisturbed requests
    // still reach the server. It also holds this, so the monkey must still exist when a request is
    // made.
    script = [this, sound = script](const HttpRequest& request) -> std::optional<HttpReply> {
        if (network_ == Network::Down) return HttpReply{HttpReply::Outcome::NetworkFailure, "Down"};
        if (network_ == Network::Refusing) return HttpReply{HttpReply::Outcome::ErrorStatus, "503"};
        if (network_ == Network::Slow && !dice_.OneIn(40)) return std::nullopt;
        return sound(request);
    };
}

void Monkey::Play(int steps) {
    // Declared outside the try so that the handler can still name the step, counted from 0.
    int step = 0;
    try {
        for (; step < steps; ++step) Step();
    } catch (const std::exception& fault) {
        throw std::runtime_error{
            fmt::format("Step {}: {}\nAfter:\n{}", step, fault.what(), fmt::join(lastDeeds_, "\n"))};
    }
}

void Monkey::Step() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // clang-format off
    static constexpr std::array<Habit, 17> kHabits{{
        {1100, &Monkey::WorkAControl},
        { 360, &Monkey::TapAPanel},
        {  80, &Monkey::TapAnyControl},
        {  80, &Monkey::TapAgain},
        {  60, &Monkey::TapAnywhere},
        {  60, &Monkey::Type},
        {  50, &Monkey::PressOrRelease},
        {  50, &Monkey::PanOrPinch},
        {  50, &Monkey::Drag},
        { 100, &Monkey::Build},
        {  40, &Monkey::TapABird},
        {  30, &Monkey::Idle},
        {  12, &Monkey::LookAway},
        {  10, &Monkey::PressBack},
        {   8, &Monkey::Resize},
        {   8, &Monkey::DisturbTheNetwork},
        {   2, &Monkey::KillOrQuit},
    }};
    // clang-format on
    constexpr int kAllWeights =
        std::transform_reduce(kHabits.begin(), kHabits.end(), 0, std::plus{}, std::mem_fn(&Habit::weight));

    do {
        // The weights add up to 2100. Each habit's weight is taken off the lot until nothing is
        // left: 1500 becomes 400, then 40, then -40, which picks the third habit, TapAnyControl.
        // The sum comes from the table, so a new habit needs no other change than the array's
        // size.
        int lot = dice_.Between(1, kAllWeights);
        const Habit& habit =
            *std::ranges::find_if(kHabits, [&](const Habit& next) { return (lot -= next.weight) <= 0; });
        (this->*habit.act)();
    } while (dice_.OneIn(8));

    // Marks the end of a step in the log, since one step may hold several deeds.
    Note("-");
    // Three steps in four last a single frame, so the next input often arrives while windows are
    // still moving.
    Frames(dice_.OneIn(4) ? dice_.Between(2, 14) : 1);
}

void Monkey::Frames(int count) {
    // A count of 0 does nothing, which Drag makes use of. If the game quits midway, the remaining
    // frames run in the relaunched game.
    for (int frame = 0; frame < count; ++frame) {
        player_.Frames();
        watchdog_.Inspect();
        if (player_.GetEngine().HasQuit()) Relaunch();
    }
}

void Monkey::Note(std::string deed) {
    lastDeeds_.push_back(std::move(deed));
    if (lastDeeds_.size() > kDeedsTold) lastDeeds_.pop_front();
}

void Monkey::WorkAControl() {
    WorkOneOf(ShownControls());
}

/// Of two it tries the one that it knows less, which leads it into every corner.
void Monkey::WorkOneOf(std::vector<Node> untried) {
    // A launch takes long, and an emptied island is dull.
    const std::string question = player_.Message();
    const bool isDrastic = question == Lm::Get(Lk::MsgQuit) || question == Lm::Get(Lk::LwClctAllMsg);
    // Nine times in ten such a question gets a No. Otherwise its buttons are worked like other
    // controls, so a Yes remains possible.
    if (isDrastic && player_.Dialog().IsShown() && !dice_.OneIn(10))
        return Tap(MiddleOf(player_.Dialog().Find("Bg/Yn/NoBtn")), "no");

    // Reads the Control of each node unchecked, so callers may pass only nodes that have one, as
    // those from ShownControls do.
    std::erase_if(untried, [](const Node& node) { return !node.Get<Control>()->interactable; });
    while (!untried.empty()) {
        const Node one = dice_.AnyOf(untried);
        const Node other = dice_.AnyOf(untried);
        // A path not yet worked counts as 0. Both draws may give the same node, and a tie goes to
        // the first.
        const Node control = timesWorked_[other.Path()] < timesWorked_[one.Path()] ? other : one;
        const Vec2 middle = MiddleOf(control);
        // Asks what a tap there would really hit. A label inside the button still counts as the
        // button; a window lying over it does not.
        const Node hit = player_.GetWorld().GetInput().Pick(middle);
        if (IsWithin(hit, control)) {
            ++timesWorked_[control.Path()];
            Tap(middle, control.Path());
            if (control.Get<InputField>()) Type();
            return;
        }
        // Asking takes long, and what covers one control mostly covers its whole window.
        Node covered = control;
        while (hit && covered.Parent() && !IsWithin(hit, covered.Parent())) covered = covered.Parent();
        // Covered has climbed to the highest ancestor that does not contain the hit. If RcdWin
        // covers a button of MenuWin, the climb stops at MenuWin, and its controls all go at once.
        // If nothing was hit, only the control itself goes. At least one node leaves each time, so
        // the loop ends.
        std::erase_if(untried, [&](const Node& node) { return IsWithin(node, covered); });
    }
    // Nothing can be worked at the moment, so time passes instead.
    Frames(10);
}

// Unlike WorkOneOf, this ignores whether the control is disabled or covered, so the tap may land
// on something else.
void Monkey::TapAnyControl() {
    const std::vector<Node> controls = ShownControls();
    if (controls.empty()) return;
    const Node& control = dice_.AnyOf(controls);
    Tap(MiddleOf(control), "towards " + control.Path());
}

void Monkey::TapAPanel() {
    // Drawing the reach first favours the middle: a panel 7 away comes up only when the reach is
    // 7.
    const int reach = dice_.Between(2, 7);
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and the same dice should give the same panel everywhere.
    const int x = dice_.Between(-reach, reach);
    const int pnlId = PanelAt(x, dice_.Between(-reach, reach));
    Tap(player_.PanelOnScreen(pnlId), fmt::format("towards panel {}", pnlId));
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint(), "anywhere");
}

void Monkey::TapABird() {
    const std::vector<Node>& birds = Ugui::GetTf("MonoObj").Children();
    if (!birds.empty()) Tap(player_.OnScreen(dice_.AnyOf(birds).Position()), "towards a bird");
}

void Monkey::TapAgain() {
    Tap(lastTap_, "again");
}

/// What it presses stays held through the steps that follow.
void Monkey::PressOrRelease() {
    // Down is listed twice, so half the draws press. A release may come without a press before it.
    const Phase phase = dice_.AnyOf(std::array{Phase::Down, Phase::Down, Phase::Up, Phase::Cancel});
    Note(phase == Phase::Down ? "press" : "let go");
    player_.Queue(PointerEvent{phase, lastTap_});
}

void Monkey::PanOrPinch() {
    Note("pan or pinch");
    // A pan is a quarter of the way from the screen's centre to the point: on 1280 x 720, a point
    // at (1280, 360) gives (160, 0). A pinch scales by 1.1 to the power of -6 to 6, about 0.56 to
    // 1.77, with zooming in and out equally likely.
    if (dice_.OneIn(2))
        return player_.Queue(PanEvent{(AnyPoint() - player_.GetWorld().ScreenSize() / 2.f) / 4.f});
    player_.Queue(PinchEvent{std::pow(1.1f, static_cast<float>(dice_.Between(-6, 6)))});
}

void Monkey::Type() {
    if (dice_.OneIn(3)) {
        Note("edit");
        // Relies on the keys from Enter to Paste having consecutive values.
        return player_.Queue(
            KeyEvent{Key{dice_.Between(static_cast<int>(Key::Enter), static_cast<int>(Key::Paste))}});
    }
    const std::string& word = dice_.AnyOf(words_);
    // The cut keeps the long word from flooding the log. It counts bytes, and the Japanese word
    // just fits with 15.
    Note("type " + word.substr(0, 15));
    player_.Queue(TextEvent{word, dice_.OneIn(5)});
}

void Monkey::PressBack() {
    Note("back");
    player_.Queue(KeyEvent{Key::Back});
}

/// Moving, changing and collecting each take several taps in a row, which chance alone seldom brings
/// together.
void Monkey::Build() {
    for (int taps = 0; taps < 40; ++taps) {
        const Node place = player_.Find(dice_.AnyOf(kBuildingPlaces));
        if (player_.Dialog()) {
            WorkAControl();
        } else if (!player_.CanTapPanel(PanelAt(0, 0)) && !player_.CanTapPanel(PanelAt(2, -2))) {
            // Neither of two panels near the middle can be tapped and no dialog is up, so
            // something else covers the island and building has to wait.
            return;
        } else if (!place.IsShown() || dice_.OneIn(4)) {
            TapAPanel();
        } else {
            std::vector<Node> controls = ShownControls();
            // Narrows the choice to the place drawn, so that successive taps stay with the
            // building windows.
            std::erase_if(controls, [&](const Node& control) { return !IsWithin(control, place); });
            WorkOneOf(std::move(controls));
        }
        // One time in eight no frame runs, so two taps fall into the same one.
        if (!dice_.OneIn(8)) Frames(1);
    }
}

void Monkey::Drag() {
    Note("drag");
    Vec2 point = dice_.OneIn(2) ? lastTap_ : AnyPoint();
    player_.Queue(PointerEvent{Phase::Down, point});
    for (int moves = dice_.Between(1, 5); moves > 0; --moves) {
        Frames(dice_.Between(0, 6));
        if (dice_.OneIn(2)) point = AnyPoint();
        // Sent even when the point has not changed, as a move on the spot. The Up after the loop
        // means that a drag, unlike PressOrRelease, lets go by itself.
        player_.Queue(PointerEvent{Phase::Move, point});
    }
    player_.Queue(PointerEvent{Phase::Up, point});
}

void Monkey::Idle() {
    Note("idle");
    Frames(dice_.Between(30, 150));
}

void Monkey::LookAway() {
    Note("look away");
    player_.Host().Events().Push(Notice::Pause);
    // Lets the game handle the pause before time jumps or it is killed.
    Frames(1);
    // Now and then there is no return: the game ends while paused, without a Resume.
    if (dice_.OneIn(20)) return KillOrQuit();
    player_.Host().Clock().Advance(AnyAbsence());
    player_.Host().Events().Push(Notice::Resume);
}

void Monkey::Resize() {
    constexpr std::array kScreens{Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}, Vec2{640, 360},
                                  Vec2{700, 1000}};
    const Vec2 size = dice_.AnyOf(kScreens);
    Note(fmt::format("resize to {} x {}", size.x, size.y));
    player_.Host().Display().size = size;
}

void Monkey::DisturbTheNetwork() {
    Note("disturb the network");
    // The network is sound half the time, and each trouble comes up one time in six. The state
    // lasts until the next disturbance, even across a relaunch.
    network_ = dice_.OneIn(2) ? Network::Sound
                              : dice_.AnyOf(std::array{Network::Slow, Network::Down, Network::Refusing});
}

void Monkey::KillOrQuit() {
    if (dice_.OneIn(2)) return Relaunch();
    Note("close the window");
    // Only asks the game to close. If it does quit, Frames notices and launches it again.
    player_.Host().Events().Push(Notice::Quit);
}

void Monkey::Relaunch() {
    Note("relaunch");
    player_.Kill();
    // The host outlives the game, so its list of requests would otherwise keep growing over a long
    // run.
    player_.Host().Http().requests.clear();
    player_.Host().Clock().Advance(AnyAbsence());
    player_.Launch();
}

void Monkey::Tap(Vec2 point, const std::string& what) {
    Note("tap " + what);
    lastTap_ = point;
    player_.Host().Events().Tap(point);
}

std::vector<Node> Monkey::ShownControls() {
    std::vector<Node> controls;
    for (const Control& control : player_.GetWorld().Live<Control>()) controls.push_back(control.Owner());
    return controls;
}

/// Sometimes a little outside the window, where a drag can end.
Vec2 Monkey::AnyPoint() {
    const glm::ivec2 size = player_.GetWorld().ScreenSize();
    // Braces evaluate from left to right, so x is drawn before y.
    return {dice_.Between(-20, size.x + 20), dice_.Between(-20, size.y + 20)};
}

TimeSpan Monkey::AnyAbsence() {
    return dice_.AnyOf(std::array<TimeSpan, 5>{0s, 3s, 20min, 9h, 50h});
}

}  // namespace qm
