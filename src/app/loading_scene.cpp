/*
 * Runs the launch as two routines side by side: one loads the save, the other asks for the time,
 * waits for both results, uploads and then switches scenes. They meet only in the component's
 * fields, which callbacks set and the second routine checks once a frame. An error in the load
 * leaves its routine as an exception whose text is already written for the player.
 */
#include "app/loading_scene.hpp"

#include "engine/platform/platform.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/data.hpp"
#include "services/communication_manager.hpp"
#include "ui/windows/title_window.hpp"

namespace qm {
namespace {

/// The load and the requests take a frame for each step, so short frames make a short launch.
constexpr int kLoadingFrameRate = 120;

constexpr std::string_view kLoadFailure =
    "The saved game could not be loaded (step {0}): {1}\n\n"
    "It has been left as it was, in\n{2}\n\n"
    "Moving that file aside starts a new game, on whose title screen a backup can be loaded.";

// Nothing is wrong with the save itself, so it must not be given up.
constexpr std::string_view kSaveFailure =
    "The game cannot be saved (step {0}): {1}\n\n"
    "The save has been left as it was. Once it can be written, start the game again.";

std::runtime_error LoadFailure(const std::exception& failure) {
    const auto file = Run::Current().Host().System().DataPath() / "save.db";
    return std::runtime_error{Format(kLoadFailure, Tmp::Ins().ErrNo, failure.what(), file.string())};
}

}  // namespace

// The title's opening takes it over where it stands, in the same language.
void LoadSecen::ShowWordmark(LngTypes language) const {
    Ugui::SetImg(GetWorld().Find("Canvas/Logo"), Rs::LdImg(WordmarkName(language)));
}

void LoadSecen::Start() {
    Ut::SetFps(kLoadingFrameRate);
    // The language is part of the save, so a neutral wordmark stands here until the load's
    // callback draws it again.
    ShowWordmark(LngTypes::None);
    GetWorld().Routines().Start(Owner(), LoadSave());
    GetWorld().Routines().Start(Owner(), Do());
}

Routine LoadSecen::LoadSave() {
    Routine load = Data::Ins().Init([this] {
        ldData_ = true;
        ShowWordmark(Data::Ins().St.Lng);
    });
    try {
        co_await load;
    } catch (const StoreError& failure) {
        // Only a failed write gets the message that leaves the save in place; a failed read is
        // reported like any other load failure.
        if (!failure.IsWrite()) throw LoadFailure(failure);
        throw std::runtime_error{Format(kSaveFailure, Tmp::Ins().ErrNo, failure.what())};
    } catch (const std::exception& failure) {
        throw LoadFailure(failure);
    }
}

Routine LoadSecen::Do() {
    const Action timeIsSet = [this] { hasTime_ = true; };
    // Both callbacks are the same action, so whichever is called ends the wait; `IsNetTime` tells
    // the outcomes apart afterwards.
    CmnMng::Ins().GetTime(false, timeIsSet, timeIsSet);
    while (!ldData_ || !hasTime_) co_await NextFrame();

    if (TmMng::Ins().IsNetTime() && Data::Ins().Ttr.IsComp) {
        const Action ended = [this] { --uploadsUnderWay_; };
        const ReplyAction answered = [ended](const std::string&) { ended(); };
        // Set before the requests go out, so that a callback that runs at once is still counted.
        // Each request has to report exactly once, by answer or by failure: 2, 1, 0.
        uploadsUnderWay_ = 2;
        CmnMng::Ins().SetBackUp(false, answered, ended, ended);
        CmnMng::Ins().SetPlayerData(answered, ended);
        while (uploadsUnderWay_ > 0) co_await NextFrame();
    }

    const auto main = GetWorld().LoadScene("Scenes/Main");
    main->allowActivation = false;
    while (main->progress < SceneLoad::kReady) co_await NextFrame();
    main->allowActivation = true;
}

}  // namespace qm
