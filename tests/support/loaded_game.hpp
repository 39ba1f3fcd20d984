#pragma once

#include <gmock/gmock.h>

#include "foundation/save_store.hpp"
#include "masterdata/language_manager.hpp"
#include "model/data.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "support/headless_run.hpp"
#include "support/recorded_model.hpp"

namespace qm {

/// A new island with its tutorial behind it, loaded, in English, and with no scene.
class LoadedGame : public ::testing::Test {
protected:
    LoadedGame() {
        Load();
        Data::Ins().Ttr.Comp();
        Data::Ins().SaveTtr();
        run.Frames();
    }

    /// Throws what the load throws.
    void Load() {
        qm::Run::Provide<ModelListener>(screen);
        Lm::SetEn();
        bool isLoaded = false;
        Ic::Ins().Do(Data::Ins().Init([&] { isLoaded = true; }));
        while (!isLoaded) run.Frames();
    }

    void Reload(TimeSpan away = {}) {
        run.Relaunch(away);
        Load();
    }

    /// The run ends with no quit notice.
    void KillAndReload(TimeSpan away = {}) {
        run.Kill();
        run.Host().Clock().Advance(away);
        run.Launch();
        Load();
    }

    /// What the screen was told since the last time this was asked.
    std::vector<std::string> Heard() { return std::exchange(screen.calls, {}); }

    static std::int64_t Held(ItemId id) { return ItemMng::Ins().Get(id).Cnt; }
    static void Give(ItemId id, std::int64_t count) { ItemMng::Ins().AddCnt(id, count, false, true); }

    /// Stands a new object on new soil, as the island view would, and returns its instance id.
    static int Plant(ObjId kind, int pnlId, int lv = 1) {
        ObjMng& objects = ObjMng::Ins();
        const int side = objects.GetBs(kind).PnlCnt;
        std::vector<int> footprint = Grid::Covered(pnlId, side);
        footprint.push_back(pnlId);
        for (const int id : footprint) {
            const int soil = objects.Add(ObjId::Ld_Soil).Id;
            objects.Put(soil);
            PnlMng::Ins().SetLdId(id, soil);
        }
        Obj& object = objects.Add(kind);
        object.Lv = lv;
        objects.Put(object.Id);
        PnlMng::Ins().SetBlId(pnlId, object.Id, side);
        return object.Id;
    }

    RecordedModel screen;
    HeadlessRun run;
};

}  // namespace qm
