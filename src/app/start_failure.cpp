/*
 * Turns a failed start into a message, a prepared mail and a delayed quit, falling back to a
 * system alert when the game's own windows fail as well.
 */
#include "app/start_failure.hpp"

#include <cstdlib>

#include "engine/platform/engine.hpp"
#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/data.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/title_window.hpp"

namespace qm {
namespace {

/// Time for the mail program to come up.
constexpr float kSecondsUntilQuit = 2;

}  // namespace

void ReportStartFailure(const std::string& failure) {
    Run& run = Run::Current();
    run.Host().Store().Abandon();
    run.GetEngine().exitCode = EXIT_FAILURE;
    Sc::Log(failure);
    // An empty text means that no language is loaded yet; without English the messages formatted
    // below would be empty too.
    if (Lm::Get(Lk::MsgError).empty()) Lm::SetEn();

    const Il& island = Data::Ins().Il;
    const int step = Tmp::Ins().ErrNo;
    const std::string message = Format(Lm::Get(Lk::MsgError), step, island.GameId);
    const std::string mail =
        Format(Lm::Get(Lk::MailErrMsg), island.GameId, island.BackUpId, step, Str::Compress(failure));
    // Holds the mail by value, because the window may run this after the function has returned.
    const Action mailAndQuit = [mail] {
        Ut::OpenMail(Def::MAIL_TO_CONTACT, Lm::Get(Lk::MailErrSub), mail);
        Ic::Ins().Do(Ut::Quit, kSecondsUntilQuit);
    };

    try {
        // The title comes first: should it be what failed, no second message is left standing.
        TtlWin::Ins().Open();
        WinMng::Ins().OpenMsgOkWin(message, "", false, mailAndQuit);
    } catch (const std::exception&) {
        // No window is left whose button could run the action, so it is called directly after the
        // alert.
        run.Host().System().Alert(message + "\n\n" + failure);
        mailAndQuit();
    }
}

}  // namespace qm
