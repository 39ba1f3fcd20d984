/*
 * Runs the title: the opening, the start of the game and the restore of a backup. The constructor
 * wires the buttons and starts PlayOpening, which enables the start button at its end; StartGame
 * then fades the title out and hands over to TutorialWin. A restore goes from AskForCode through
 * FetchBackup to Restore, and ends in FinishRestore, which quits the game, or in FailRestore,
 * which leaves the title up.
 */
#include "ui/windows/title_window.hpp"

#include "engine/core/strings.hpp"
#include "foundation/colors.hpp"
#include "foundation/device.hpp"
#include "foundation/resources.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/data.hpp"
#include "model/leave_bonus_manager.hpp"
#include "model/settings_manager.hpp"
#include "services/communication_manager.hpp"
#include "services/server_replies.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/tutorial_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

constexpr float kCoverSeconds = 3;
constexpr float kFadeSeconds = 3;
constexpr float kFlashSeconds = 0.7f;
constexpr float kBobSeconds = 1;
constexpr Vec3 kBob{0, 10, 0};

void FailRestore(Lk reason) {
    WinMng::Ins().OpenMsgOkWin(Lm::Get(reason));
    WaitWin::Ins().Close();
}

/// The restored game is played at the next launch.
void FinishRestore() {
    WaitWin::Ins().Close();
    WinMng::Ins().OpenMsgOkWin(Lm::Get(Lk::MsgBackupGetOk), "", false, [] { WinMng::Ins().QuitSoon(false); });
}

void Restore(const std::string& reply) {
    BackupReply backup = ParseBackupReply(reply);
    switch (backup.status) {
        case BackupReply::Status::Found:
            // The reply is moved into the closure, so the closure owns it and can still unpack it
            // after this function has returned.
            return Data::Ins().BackUp([backup = std::move(backup)] { return UnpackBackup(backup); },
                                      FinishRestore, [] { FailRestore(Lk::MsgBackupGetNg); });
        case BackupReply::Status::LimitReached: return FailRestore(Lk::MsgBackupGetLimit);
        case BackupReply::Status::Missing: return FailRestore(Lk::MsgBackupGetNg);
    }
}

void FetchBackup(const InputField& code) {
    // Counts characters, not bytes, so a character of three bytes in UTF-8 counts as one. The code
    // must fill the field exactly: with a limit of 8, one of seven characters is turned down
    // without a request.
    if (std::ssize(DecodeUtf8(code.Value())) != code.characterLimit) {
        return WinMng::Ins().OpenMsgOkWin(Lm::Get(Lk::MsgBackupIptCodeErr));
    }
    WaitWin::Ins().OpenConnecting();
    // On a reply the wait window stays up while a found backup is unpacked, and FinishRestore or
    // FailRestore closes it.
    CmnMng::Ins().GetBackUp(code.Value(), Restore, [] { WaitWin::Ins().Close(); });
}

}  // namespace

std::string WordmarkName(LngTypes language) {
    // A chosen language goes before the device's: on a Japanese device, En gives Logo and None
    // gives LogoJp.
    const bool isJapanese =
        language == LngTypes::None ? Ut::Lng() == SystemLanguage::Japanese : language == LngTypes::Jp;
    return isJapanese ? "LogoJp" : "Logo";
}

TtlWin::TtlWin() : Window{{.name = "TtlWin", .closeBtn = ""}} {
    OnTap(startBtn_, [this] { Ic::Ins().Do(StartGame()); });
    OnTap(Win, "GetBackupBtn", [this] { AskForCode(); });
    OnTap(backupPnl_, "Bg/OkBtn", [this] { FetchBackup(*Ugui::GetIf(backupPnl_, "Bg/If")); });
    Ugui::SetBtnOnClk(backupPnl_, "Bg/Btn/CloseBtn", [this] { backupPnl_.SetActive(false); });
    Ic::Ins().Do(PlayOpening());
}

void TtlWin::Localize() {
    Ugui::SetImg(logo_, Rs::LdImg(WordmarkName(StMng::Ins().Lng())));
    SetLabels(Win, {{"StartBtn/Text", Lk::GameTitle2}, {"GetBackupBtn/Text", Lk::BackupGet}});
    SetLabels(backupPnl_, {{"Bg/Msg/Text", Lk::MsgBackupGet}, {"Bg/OkBtn/Text", Lk::Ok}});
}

Routine TtlWin::PlayOpening() {
    const Node caption = Bg.Find("Text");
    // Disabled for the six seconds of the opening, three of cover and three of fade, or a tap
    // could start the game while the logo is still moving.
    Ugui::SetIntrct(startBtn_, false);
    for (const Node& node : {startBtn_, caption}) Tw::MoveLoop(node, node.Position() + kBob, kBobSeconds);
    Tw::FlashGraphicColor(*Ugui::GetTxt(caption), Clr::Clear2, kFlashSeconds);
    co_await Seconds(kCoverSeconds);

    // The logo rises to its place, clear of the island that shows through.
    Tw::CgAlfa(Bg, 0, kFadeSeconds);
    Tw::Move(logo_, Win.Position(), kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    Ugui::SetIntrct(startBtn_, true);
    Ugui::SetActive(startBtn_, "Halo", true);
    Bg.SetActive(false);
}

Routine TtlWin::StartGame() {
    Ugui::SetActive(Win, "GetBackupBtn", false);
    // The button stays in place while it fades, and a second tap would run StartGame twice.
    Ugui::SetIntrct(startBtn_, false);
    Tw::CgAlfa(startBtn_, 0, kFadeSeconds);
    Tw::CgAlfa(logo_, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    Top::Ins().OpenFade();
    LbMng::Ins().Init();
    Close();
    // For a player who has completed the tutorial, this only brings up the buttons of play; for
    // others it opens the first pages.
    TutorialWin::Ing().Init();
}

void TtlWin::AskForCode() {
    backupPnl_.SetActive(true);
    const Ref<InputField> code = Ugui::GetIf(backupPnl_, "Bg/If");
    // Emptied each time, so no code from an earlier try is left in the field.
    code->SetValue("");
    code->Focus();
}

}  // namespace qm
