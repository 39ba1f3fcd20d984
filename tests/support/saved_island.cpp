/*
 * Collects changes to a new game and replays them, in the order they were added, on data that a
 * short-lived engine has loaded. The game's own save methods then write the result to the
 * platform. Because each change sees what the earlier ones did, order matters: a later level
 * replaces an earlier one, and Fill goes round land that is already laid. The helpers at the top
 * keep objects and panels consistent with each other.
 */
#include "support/saved_island.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/engine.hpp"
#include "foundation/routine_runner.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/data.hpp"
#include "model/grid.hpp"

namespace qm {
namespace {

// The new id is one above that of the last entry, so the dictionary must already hold an object.
int AddObject(SaveTables& save, ObjId kind, int level, bool isPut) {
    Obj object{save.ObjDic.back().first + 1, kind};
    object.Lv = level;
    object.IsPut = isPut;
    save.ObjDic.emplace(object.Id, object);
    return object.Id;
}

void Lay(SaveTables& save, int pnlId, ObjId kind, int height) {
    save.PnlArray[pnlId].LdId = AddObject(save, kind, 1, true);
    save.PnlArray[pnlId].LdHeight = height;
}

// The anchor panel alone holds the object's id and the group; the covered panels point back to it
// through PrntId. Land comes first, because the anchor's height is then copied to the whole
// footprint, even over land laid earlier at another height.
void Stand(SaveTables& save, int pnlId, ObjId kind, int level) {
    Pnl& anchor = save.PnlArray[pnlId];
    if (!anchor.HasLd()) Lay(save, pnlId, ObjId::Ld_Soil, 0);
    anchor.BlId = AddObject(save, kind, level, true);
    anchor.Group = Grid::Covered(pnlId, ObjDef::Get(kind).PnlCnt);
    for (const int id : anchor.Group) {
        if (!save.PnlArray[id].HasLd()) Lay(save, id, ObjId::Ld_Soil, 0);
        save.PnlArray[id].LdHeight = anchor.LdHeight;
        save.PnlArray[id].PrntId = pnlId;
    }
}

bool IsFree(const SaveTables& save, int pnlId, int side) {
    const auto isBare = [&](int id) {
        const Pnl& panel = save.PnlArray[id];
        return panel.HasLd() && !panel.HasBl() && panel.CanPut();
    };
    // Fits is asked first, so that Covered is never worked out for a footprint that leaves the
    // grid.
    return Grid::Fits(pnlId, side) && isBare(pnlId) &&
           std::ranges::all_of(Grid::Covered(pnlId, side), isBare);
}

// `reach` may be 14 at most, since PanelAt counts 14 panels to each side of the middle.
void Fill(SaveTables& save, int reach) {
    const auto& lands = ObjDef::Lands();
    for (int z = -reach; z <= reach; ++z) {
        for (int x = -reach; x <= reach; ++x) {
            if (save.PnlArray[PanelAt(x, z)].HasLd()) continue;
            // The sum is cut to a whole number between -1 and 6; at the middle both sines are 0,
            // and 2.5 gives 2.
            const auto hills = static_cast<int>(2.5 + 2 * std::sin(x * 0.4) + 2 * std::sin(z * 0.3));
            // Lands change in patches of three by three panels. Adding 15 keeps both divisions
            // above zero, where rounding is even: x of 0 to 2 gives 5 and x of 3 gives 6, so the
            // middle patch has index 5 + 5 * 5 = 30 before the remainder.
            Lay(save, PanelAt(x, z), lands[((x + 15) / 3 + (z + 15) / 3 * 5) % lands.size()].Id, hills);
        }
    }

    constexpr std::array kTrees{ObjId::Tr_Energy1, ObjId::Tr_Coin1, ObjId::Tr_Wood1};
    std::size_t trees = 0;
    std::size_t goods = 0;
    for (int pnlId = 0; pnlId < Grid::kPanelCount; ++pnlId) {
        const ObjBs& next = ObjDef::Goods()[goods % ObjDef::Goods().size()];
        // The first goods need three trees before them, the second six. Where the next goods do
        // not fit, a tree takes the panel and the same goods are tried again further on.
        if (trees >= 3 * (goods + 1) && IsFree(save, pnlId, next.PnlCnt)) {
            Stand(save, pnlId, next.Id, ObjDef::MAX_LV);
            ++goods;
        } else if (IsFree(save, pnlId, 1)) {
            // Adding `goods` shifts the rotation by one after each piece of goods: trees 0, 1 and
            // 2 take kinds 0, 1 and 2, then tree 3 with one goods placed takes kind 1.
            Stand(save, pnlId, kTrees[(trees++ + goods) % kTrees.size()], ObjDef::MAX_LV);
        }
    }
}

}  // namespace

SavedIsland& SavedIsland::With(Change change) {
    changes_.push_back(std::move(change));
    return *this;
}

SavedIsland& SavedIsland::WithLevel(int level) {
    return With([=](SaveTables& save) { save.Il.Lv = level; });
}

SavedIsland& SavedIsland::WithItem(ItemId id, std::int64_t count) {
    return With([=](SaveTables& save) { save.ItemDic[id] = count; });
}

SavedIsland& SavedIsland::WithLanguage(St::LngTypes language) {
    return With([=](SaveTables& save) { save.St.Lng = language; });
}

SavedIsland& SavedIsland::WithBigTreeLevel(int level) {
    // The big tree is the object with id 0.
    return With([=](SaveTables& save) { save.ObjDic.at(0).Lv = level; });
}

SavedIsland& SavedIsland::WithInBag(ObjId kind, int count, int level) {
    return With([=](SaveTables& save) {
        for (int i = 0; i < count; ++i) AddObject(save, kind, level, false);
    });
}

SavedIsland& SavedIsland::WithLand(int pnlId, ObjId kind, int height) {
    return With([=](SaveTables& save) { Lay(save, pnlId, kind, height); });
}

SavedIsland& SavedIsland::WithObject(int pnlId, ObjId kind, int level) {
    return With([=](SaveTables& save) { Stand(save, pnlId, kind, level); });
}

void SavedIsland::WriteTo(HeadlessPlatform& platform) const {
    // Without changes no engine starts and nothing is written, which is what makes FirstLaunch a
    // machine without a save.
    if (changes_.empty()) return;
    Engine engine{platform};
    const Run run{engine};
    Data& data = Data::Ins();
    // Loading must end before the changes run, as they edit the loaded tables and build on the
    // objects in them.
    const RoutineHandle load = engine.GetWorld().Create("Loader").Add<Ic>()->Do(data.Init({}));
    while (load.IsRunning()) engine.Frame();

    for (const Change& change : changes_) change(data);
    // Each table has its own save method, so a change to a table that is not saved here or below
    // stays in memory only.
    for (const auto save : {&Data::SetPlayTime, &Data::SaveIl, &Data::SaveSt, &Data::SaveTtr,
                            &Data::SaveBookDic, &Data::SaveQuestDic, &Data::SaveItemDic, &Data::SaveItemTime,
                            &Data::SaveAcvDic, &Data::SaveRcdDic, &Data::SaveShopDic, &Data::SaveTtrDic}) {
        (data.*save)();
    }
    data.SetQstRsTime(data.QstRsTime);
    for (const auto& [id, object] : data.ObjDic) data.SaveObj(object);
    for (const Pnl& panel : data.PnlArray) {
        if (panel.HasLd()) data.SavePnl(panel);
    }
    engine.Frame();
}

SavedIsland FirstLaunch() {
    return {};
}

SavedIsland IslandAfterTutorial() {
    return FirstLaunch().With([](SaveTables& save) {
        save.Ttr.Comp();
        save.Il.Name = "Mossholm";
    });
}

SavedIsland FullIsland(int reach) {
    // Changes that a caller chains on run after the fill, so their level replaces the 80 set here.
    return IslandAfterTutorial().WithLevel(80).WithBigTreeLevel(500).With(
        [reach](SaveTables& save) { Fill(save, reach); });
}

}  // namespace qm
