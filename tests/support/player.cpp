/*
 * Plays the whole game on a headless platform, with input pushed as platform events and time moved
 * by hand. Launch starts a game, Frames advances clock and engine together, and the waiting
 * methods are built on it. Tap and TapPanel look up nodes of the running game and throw if
 * something else would take the tap, so a test stops at the step that went wrong. The platform
 * outlives each game, so a relaunched one meets the same platform.
 */
#include "support/player.hpp"

#include <cmath>

#include "engine/widgets/canvas.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"
#include "scene/island_view.hpp"

namespace qm {
namespace {

constexpr std::string_view kStartButton = "Window/TtlWin/StartBtn";
constexpr double kDialogSeconds = 0.35;

}  // namespace

// The island and the machine's settings must be in place before Launch constructs the game on this
// platform.
Player::Player(const SavedIsland& island, PlayerOptions options) : options_{std::move(options)} {
    island.WriteTo(platform_);
    CallIfSet(options_.machine, platform_);
    Launch();
}

void Player::Launch() {
    game_.emplace(platform_, options_.servers, options_.assets);
    WaitUntil([this] { return static_cast<bool>(GetWorld().Find("MonoObj")); }, 60);
    if (options_.pressesStart) PressStart();
}

void Player::PressStart() {
    // The Ref is taken before the tap because the last wait ends when this very button is no
    // longer live.
    const Ref<Button> start = Ugui::GetBtn(Find(kStartButton));
    WaitUntil([&] { return start->interactable; });
    Tap(kStartButton);
    WaitUntil([&] { return !start->IsLive(); });
}

void Player::Quit() {
    platform_.Events().Push(Notice::Quit);
    // Runs without moving the clock, and lets the notice be heard before Kill destroys the game.
    GetEngine().Frame();
    Kill();
}

void Player::Kill() {
    game_.reset();
    platform_.Restart();
}

void Player::Relaunch(TimeSpan away) {
    Quit();
    platform_.Clock().Advance(away);
    Launch();
}

// Frames run after each notice, so the game hears Pause before the clock jumps and Resume after
// it.
void Player::LookAway(TimeSpan away) {
    platform_.Events().Push(Notice::Pause);
    Frames();
    platform_.Clock().Advance(away);
    platform_.Events().Push(Notice::Resume);
    Frames();
}

void Player::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        platform_.Clock().Advance(GetEngine().FramePeriod());
        GetEngine().Frame();
    }
}

void Player::Wait(double seconds) {
    Frames(static_cast<int>(std::ceil(seconds * GetEngine().FrameRate())));
}

void Player::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit counts game frames, not real time: 60 seconds at 30 frames a second throw once 1801
    // frames have passed in vain.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > mostSeconds * GetEngine().FrameRate())
            throw std::runtime_error{"The player waited in vain"};
        Frames();
    }
}

// Gives the reason why a tap would fail, worded to follow the path in Tap's message, or nullopt if
// it would land. The order matters, as the later tests need a node that exists and a middle that
// is on the screen. A node without a Control passes the last test.
std::optional<std::string> Player::Obstacle(const Node& control) {
    if (!control) return "does not exist";
    if (!control.IsShown()) return "is hidden";
    const Vec2 middle = Canvas::ScreenBox(control).Centre();
    if (!Box{Vec2{0}, GetWorld().ScreenSize()}.Contains(middle)) return "is off the screen";
    const Ref<InputTarget> target = GetWorld().GetInput().TargetAt(middle);
    if (!target || target->Owner() != control)
        return "lies under '" + GetWorld().GetInput().Pick(middle).Path() + "'";
    if (const auto widget = control.Get<Control>(); widget && !widget->interactable) return "is unusable";
    return std::nullopt;
}

void Player::Tap(const Node& control) {
    if (const auto obstacle = Obstacle(control))
        throw std::runtime_error{"'" + control.Path() + "' " + *obstacle};
    TapAt(Canvas::ScreenBox(control).Centre());
}

bool Player::CanTapPanel(int pnlId) {
    const Ref<InputTarget> target = GetWorld().GetInput().TargetAt(PanelOnScreen(pnlId));
    return target && target->Owner() == Vm::Ins().GetPnl(pnlId);
}

void Player::TapPanel(int pnlId) {
    const Vec2 point = PanelOnScreen(pnlId);
    if (!CanTapPanel(pnlId)) {
        throw std::runtime_error{"A tap on panel " + std::to_string(pnlId) + " would land on '" +
                                 GetWorld().GetInput().Pick(point).Path() + "'"};
    }
    TapAt(point);
}

void Player::TapAt(Vec2 screenPoint) {
    platform_.Events().Tap(screenPoint);
    Frames();
}

void Player::Queue(InputEvent event) {
    platform_.Events().Push(std::move(event));
}

void Player::Send(InputEvent event) {
    Queue(std::move(event));
    Frames();
}

void Player::Type(std::string_view path, const std::string& text) {
    // TextEvent names no field, so the tap has to select one first.
    Tap(path);
    Send(TextEvent{text});
}

void Player::Hold(std::string_view path, double seconds) {
    // Found once, so press and release share a point even if the control moves meanwhile. Obstacle
    // is not asked here, unlike in Tap.
    const Vec2 point = Canvas::ScreenBox(Find(path)).Centre();
    platform_.Events().Push(PointerEvent{PointerEvent::Phase::Down, point});
    Wait(seconds);
    Send(PointerEvent{PointerEvent::Phase::Up, point});
}

Node Player::Find(std::string_view path) {
    return Tf::Ins().Canvas().Find(path);
}

bool Player::Sees(std::string_view path) {
    return Find(path).IsShown();
}

std::string Player::Read(std::string_view path) {
    if (!Sees(path)) throw std::runtime_error{"'" + std::string{path} + "' is hidden"};
    return Ugui::GetTxt(Find(path))->text;
}

std::int64_t Player::Count(ItemId id) const {
    return ItemMng::Ins().Get(id).Cnt;
}

Vec2 Player::PanelOnScreen(int pnlId) {
    const Node land = Vm::Ins().GetPnlLd(pnlId);
    return OnScreen((land ? land : Vm::Ins().GetPnl(pnlId)).Position());
}

Vec2 Player::OnScreen(Vec3 worldPoint) {
    return Ugui::GetCmr(Tf::Ins().MainCmr())->WorldToScreen(worldPoint);
}

Node Player::Dialog() {
    Node topmost;
    for (const Node& node : Tf::Ins().Canvas().Children()) {
        // A later child replaces an earlier one, so with two message windows open the last is
        // used.
        if (node.Name() == "MsgWin") topmost = node;
    }
    return topmost;
}

std::string Player::Message() {
    const Node dialog = Dialog();
    return dialog ? Ugui::GetTxt(dialog, "Bg/Msg/Text")->text : "";
}

void Player::Answer(std::string_view button) {
    WaitUntil([this] { return static_cast<bool>(Dialog()); });
    Wait(kDialogSeconds);
    // Looked up again after the wait, so the dialog that is topmost by then gets the tap.
    Tap(Dialog().Find(button));
    Wait(kDialogSeconds);
}

void Player::Screenshot(const std::filesystem::path& file) {
    RecordedDisplay& display = platform_.Display();
    const bool wasDrawing = std::exchange(display.isDrawing, true);
    // Draws the present state directly: no frame runs and the clock stands still.
    display.Draw(GetWorld());
    display.SaveCapture(file);
    display.isDrawing = wasDrawing;
}

// Returns once the confirming tap is made; waiting for the outcome is left to the caller.
void AskForBackup(Player& player, const std::string& code) {
    player.WaitUntil([&] { return player.CanTap("Window/TtlWin/GetBackupBtn"); });
    player.Tap("Window/TtlWin/GetBackupBtn");
    player.Type("Window/TtlWin/BackupPnl/Bg/If", code);
    player.Tap("Window/TtlWin/BackupPnl/Bg/OkBtn");
}

}  // namespace qm
