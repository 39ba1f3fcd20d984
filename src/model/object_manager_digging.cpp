/*
 * Draws new objects by weight, either paid for with the needed item or free. Each of these ways
 * ends in the weighted `Gacha`, which adds the instances, saves them, enters them in the book and
 * counts them for quests and records.
 */
#include "foundation/random.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/book_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"

namespace qm {
namespace {

/// What a silver pickaxe adds when there is no new goods left to find.
constexpr Mm<int> kSilverExtraLevels{4, 9};

}  // namespace

bool ObjMng::CanGacha(int cnt) const {
    return ItemMng::Ins().Enough(ObjDef::GachaNeedItem.Id, ObjDef::GachaNeedItem.Cnt * cnt);
}

std::optional<std::vector<Obj>> ObjMng::GachaCheckMgmCnt(int cnt) {
    if (!CanGacha(cnt)) return std::nullopt;
    // The cost is taken only after the check has passed, and before anything is drawn.
    ItemMng::Ins().MinusCnt(ObjDef::GachaNeedItem, cnt, true);
    return Gacha(cnt);
}

std::vector<Obj> ObjMng::Gacha(int cnt) {
    return Gacha(cnt, ObjDef::GachaDic());
}

std::vector<Obj> ObjMng::Gacha(int cnt, const OrderedMap<ObjId, int>& weights) {
    std::vector<Obj> finds;
    while (std::ssize(finds) < cnt) finds.push_back(AddUnsaved(Rnd::GetVal(weights)));
    // Saved together, they cost one rewrite of the id list.
    for (const Obj& find : finds) {
        Save(find.Id);
        BookMng::Ins().Add(find.BsId);
    }
    QstMng::Ins().AddVal(QstId::GetGoods, cnt);
    RcdMng::Ins().AddVal(RcdId::GetGoods, cnt, true);
    return finds;
}

Obj ObjMng::GachaPickelSilver() {
    OrderedMap<ObjId, int> neverFound;
    for (const auto& [kind, weight] : ObjDef::GachaDic()) {
        // Weights are carried over unchanged, so the kinds still missing keep their odds relative
        // to each other.
        if (BookMng::Ins().IsNew(kind)) neverFound.emplace(kind, weight);
    }
    if (!neverFound.empty()) return Gacha(1, neverFound).front();

    // `GachaPickel` returns a copy, so the instance is fetched again by id; raising the copy's
    // level would not reach the table. `Gacha` has already saved it at level 1, hence the second
    // save.
    Obj& find = Get(GachaPickel().Id);
    find.Lv += Rnd::GetVal(kSilverExtraLevels);
    Save(find.Id);
    return find;
}

}  // namespace qm
