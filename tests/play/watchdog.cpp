/*
 * Compares what a running game has saved, what it holds in memory and what it shows, and throws
 * when they disagree. Inspect() gathers faults from the tables, the windows and the resources in
 * that order, and reports the first. The window and resource checks remember earlier frames, so
 * they rely on Inspect() being called after every frame.
 */
#include "play/watchdog.hpp"

#include <utility>

#include "engine/widgets/graphic.hpp"
#include "foundation/run_flags.hpp"
#include "model/data.hpp"
#include "model/item_manager.hpp"
#include "scene/island_view.hpp"

namespace qm {
namespace {

/// The longest honest wait is a restore, at one record a frame.
constexpr int kMostFramesWaiting = 5000;

/// Nothing that the player has gained, spent or built is waiting to be saved.
void CompareWithMemory(const SaveTables& saved, Faults& faults) {
    const Data& game = Data::Ins();
    for (const Pnl& panel : game.PnlArray) {
        faults.Unless(saved.PnlArray[panel.Id] == panel, "Panel {} is not saved", panel.Id);
    }
    // Equal sizes, together with finding each object of the game in the save, rule out leftovers
    // in the save as well.
    faults.Unless(saved.ObjDic.size() == game.ObjDic.size(), "{} objects are saved", saved.ObjDic.size());
    for (const auto& [id, object] : game.ObjDic) {
        faults.Unless(saved.ObjDic.contains(id) && saved.ObjDic.at(id) == object, "Object {} is not saved",
                      id);
    }
    for (const auto& [id, count] : saved.ItemDic) {
        faults.Unless(ItemMng::Ins().Get(id).Cnt == count, "The count of {} is not saved", EnumName(id));
    }
    faults.Unless(saved.Il.Lv == game.Il.Lv && saved.Il.Energy == game.Il.Energy, "Level {} is not saved",
                  game.Il.Lv);
}

void CompareWithModels(Faults& faults) {
    for (const Pnl& panel : Data::Ins().PnlArray) {
        const Node land = Vm::Ins().GetPnlLd(panel.Id);
        // An object is looked for only on a land, so a panel that holds one without a land counts
        // as a fault.
        const bool hasObject = land && Vm::Ins().GetPnlBl(panel.Id);
        faults.Unless(static_cast<bool>(land) == panel.HasLd() && hasObject == panel.HasBl(),
                      "Panel {} shows something else than it holds", panel.Id);
    }
}

}  // namespace

void Watchdog::Inspect() {
    Faults faults;
    // The tables are gone through only when Refresh() returns true, while the other checks run on
    // each call.
    if (save_.Refresh()) InspectTables(faults);
    InspectWindows(faults);
    InspectResources(faults);
    if (!faults.empty()) throw std::runtime_error{faults.front()};
}

void Watchdog::InspectTables(Faults& faults) const {
    const SaveTables& saved = save_.Tables();
    faults.Unless(save_.ListsItsObjects(), "The list of {} objects is not what is saved",
                  saved.ObjDic.size());
    for (const std::string& fault : GameFaults(saved)) faults.push_back("In the save: " + fault);
    for (const std::string& fault : GameFaults(Data::Ins())) faults.push_back("In memory: " + fault);

    // The tutorial's island is saved at its end, and a restored one is played at the next launch.
    if (Data::Ins().Ttr.IsComp && !Tmp::Ins().IsBackup) CompareWithMemory(saved, faults);
    // During a visit the models show the other island, while Data still holds the player's own.
    if (!Tmp::Ins().IsOtherIsland) CompareWithModels(faults);
}

void Watchdog::InspectWindows(Faults& faults) {
    // Counts frames in a row, as one frame without the window sets it back to 0. A count of 4999
    // still passes and 5000 is a fault.
    framesWaiting_ = player_.Sees("Window/WaitWin") ? framesWaiting_ + 1 : 0;
    faults.Unless(framesWaiting_ < kMostFramesWaiting, "The wait window has stayed {} frames",
                  framesWaiting_);

    int shown = 0;
    for (const Node& window : player_.Find("Window").Children()) {
        if (!window.IsActive()) continue;
        ++shown;
        windowsSeen_.insert(window.Name());
    }
    // The visit's HUD is not a child of "Window", so the loop above does not meet it.
    if (player_.Sees("OtherTop")) windowsSeen_.insert("OtherTop");

    const Tmp& flags = Tmp::Ins();
    if (flags.IsOnCmrRotate && !player_.GetWorld().GetInput().IsPointerDown())
        faults.emplace_back("The island turns by itself");
    // Turning the island may hold the camera without a window, so it is excepted. Otherwise the
    // flag has outlived the window that set it.
    if (flags.IsOpenWin && !flags.IsOnCmrRotate && shown == 0)
        faults.emplace_back("No window holds the camera");
}

void Watchdog::InspectResources(Faults& faults) {
    Assets& assets = player_.GetWorld().GetAssets();
    for (const Image& image : player_.GetWorld().Live<Image>()) {
        const std::string& path = image.picture.path;
        // insert() reports whether the path is new, so each picture is looked up once in a
        // watchdog's life.
        if (path.empty() || !picturesSeen_.insert(path).second) continue;
        faults.Unless(exists(assets.File(path, ".svg")) || assets.LoadPrefab(path), "There is no picture {}",
                      path);
    }
    // Taking the list leaves it empty, so the next frame checks only the sounds played since.
    for (const std::string& path : std::exchange(player_.Host().Audio().played, {})) {
        faults.Unless(exists(assets.File(path, ".ogg")), "There is no sound {}", path);
    }
}

}  // namespace qm
