/*
 * Starts the main scene and then drives its time. Start runs the steps once, and only when all
 * have succeeded does Update begin to work. Each frame adds its seconds to the timers first and
 * then acts on those that tick: every second, every five seconds, and at the long interval of the
 * upload. Birds and bonuses are created by the steps and share the same frames.
 */
#include "app/game_master.hpp"

#include "app/start_failure.hpp"
#include "build_settings.hpp"
#include "engine/scene/world.hpp"
#include "foundation/device.hpp"
#include "foundation/resources.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "model/ability_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/leave_bonus_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "model/settings_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/weather.hpp"
#include "services/communication_manager.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/screenshot.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/achievement_window.hpp"
#include "ui/windows/bag_window.hpp"
#include "ui/windows/book_window.hpp"
#include "ui/windows/layout_window.hpp"
#include "ui/windows/menu_window.hpp"
#include "ui/windows/quest_window.hpp"
#include "ui/windows/record_window.hpp"
#include "ui/windows/settings_window.hpp"
#include "ui/windows/shop_window.hpp"
#include "ui/windows/title_window.hpp"

namespace qm {
namespace {

constexpr int kFrameRate = 30;
constexpr float kSecondsUntilReview = 600;

struct StartUpStep {
    int number;
    Action run;
};

// The state is checked now, not when the 600 seconds are over. If it is already open, nothing is
// scheduled.
void ScheduleReviewRequest() {
    if (!IlMng::Ins().IsOpenReviewMsg()) Ic::Ins().Do([] { IlMng::Ins().OpenReview(); }, kSecondsUntilReview);
}

}  // namespace

void Gm::Start() {
    try {
        StartUp();
        // Reached only if no step threw. Otherwise Update returns at once in each frame, so it
        // never touches birds or bonuses that were not created.
        isRunning_ = true;
    } catch (const std::exception& failure) {
        ReportStartFailure(failure.what());
    }
}

// The steps run in the order of the list, not of their numbers: 109 comes first, before 101. A new
// step belongs where its needs are met, with a number not yet used.
void Gm::StartUp() {
    // A build with the console is made for reading the log.
    Ut::SetDebugLog(build::kHasConsole);
    if (build::kHasConsole) Ic::Ins().Inst(Rs::Ld("Console"));
    Ut::SetSleep(true);
    Ut::SetFps(kFrameRate);
    // The roots come before the steps, because step 103 looks for its buttons under the canvas
    // that Tf hands out.
    Tf::Ins().Init();
    Tweet::Ins();  // Puts the flash away, which covers the screen.

    // The numbers appear in players' error reports, so they keep their meaning.
    // clang-format off
    const std::vector<StartUpStep> steps{
        {109, []     { StMng::Ins().Init(); }},
        {101, [this] { Wt::Ins().UpdateWeather(); Wt::Ins().UpdateLight(); birds_.emplace(Owner()); }},
        {102, [this] { bonuses_.emplace(); }},
        {103, [this] { bonuses_->BindButtons(); }},
        {104, ScheduleReviewRequest},
        {105, [] { Vm::Ins().Init(); }},
        {106, [] { PnlMng::Ins().Init(); }},
        {107, [] { ObjMng::Ins().Init(); }},
        {108, [] { IlMng::Ins().Init(); }},
        {110, [] { ItemMng::Ins().Init(); }},
        {111, [] { AbMng::Ins().Calculation(); }},
        {112, [] { LayoutWin::Ins().Init(); }},
        {113, [] { AcvWin::Ins().Close(); }},
        {114, [] { BagWin::Ins().Close(); }},
        {115, [] { BookWin::Ins().Close(); }},
        {117, [] { MenuWin::Ins().Close(); }},
        {118, [] { QstWin::Ins().Close(); }},
        {119, [] { RcdWin::Ins().Close(); }},
        {120, [] { ShopWin::Ins().Close(); }},
        {121, [] { StWin::Ins().Close(); }},
        {122, [] { Top::Ins().OpenBtn(); }},
        {123, [] { TtlWin::Ins().Open(); }},
        {124, [] { WinMng::Ins().Localize(); }},
    };
    // clang-format on
    for (const auto& [number, run] : steps) {
        // Stored before the step runs, so a step that throws leaves its own number behind: a
        // failure in AbMng's calculation leaves 111.
        Tmp::Ins().ErrNo = number;
        run();
    }
}

void Gm::Update(float seconds) {
    // During a backup or a visit no time is counted at all, so fevers, offers and the upload
    // resume where they stopped. The back button is not read here either.
    if (!isRunning_ || Tmp::Ins().IsBackup || Tmp::Ins().IsOtherIsland) return;
    for (Timer* timer : {&second_, &fiveSeconds_, &upload_}) timer->counted += seconds;
    birds_->Count(seconds);
    bonuses_->Count(seconds);

    if (GetWorld().GetInput().WasBackReleased()) WinMng::Ins().OpenQuitWin();
    // Each of these runs at most once a frame, however long the frame was.
    if (second_.Ticks()) EverySecond();
    if (fiveSeconds_.Ticks()) EveryFiveSeconds();
    if (upload_.Ticks()) CmnMng::Ins().SetPlayerData();
    birds_->SendDue();
    bonuses_->OfferDue();
}

void Gm::EverySecond() {
    Data::Ins().AddPlayTime();
    ItemMng::Ins().DecrementTime();
    Top::Ins().UpdateTopMsg();
    birds_->TickFever();
    bonuses_->TickFever();
    Wt::Ins().FollowTheHour();
}

// EverySecond moves the play time and the items' times on, while SaveTime and SetPlayTime are
// called only at this slower pace.
void Gm::EveryFiveSeconds() {
    AbMng::Ins().Ab5Sec();
    ItemMng::Ins().SaveTime();
    Data::Ins().SetPlayTime();
    LbMng::Ins().StampQuitTime();
}

}  // namespace qm
