/*
 * Shares a screenshot in one pass: `ShareTw` stores the callback and starts a routine, which waits
 * for the end of the frame, has the picture saved and offered, and reports through `OnResult`.
 */
#include "services/sharing.hpp"

#include "engine/platform/platform.hpp"
#include "foundation/format.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/shortcuts.hpp"

namespace qm {
namespace {

// An exception from any of the three steps becomes `Error`. `NotAvailable` means only that the
// file could not be opened; by then the picture and the clipboard text are already in place.
ShareResult CaptureAndOffer(const std::filesystem::path& file, const std::string& text) {
    Platform& host = Run::Current().Host();
    try {
        host.Display().SaveCapture(file);
        host.System().SetClipboard(text);
        return host.System().OpenFile(file) ? ShareResult::Success : ShareResult::NotAvailable;
    } catch (const std::exception& failure) {
        Sc::Log(failure.what());
        return ShareResult::Error;
    }
}

}  // namespace

void Sw::ShareTw(std::string gameTitle, const std::string& msg, const std::string& url,
                 ResultAction afterAc) {
    afterAc_ = std::move(afterAc);
    Ic::Ins().Do(ShareFunc(std::move(gameTitle), msg + url));
}

// Takes its strings by value because the routine outlives the call that started it; references
// could dangle after the wait.
Routine Sw::ShareFunc(std::string gameTitle, std::string text) {
    const std::string name = Format("{0}_SS{1}.jpg", gameTitle, Sc::Now().ToDigits());
    co_await EndOfFrame();
    OnResult(CaptureAndOffer(Run::Current().Host().System().DataPath() / name, text));
}

void Sw::OnResult(ShareResult result) const {
    CallIfSet(afterAc_, result);
}

}  // namespace qm
