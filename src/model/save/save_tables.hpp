#pragma once

#include <cstdint>
#include <vector>

#include "foundation/ordered_map.hpp"
#include "foundation/time_stamp.hpp"
#include "masterdata/ids/acv_id.hpp"
#include "masterdata/ids/dress_id.hpp"
#include "masterdata/ids/item_id.hpp"
#include "masterdata/ids/rcd_id.hpp"
#include "masterdata/ids/shop_id.hpp"
#include "model/records/book.hpp"
#include "model/records/development.hpp"
#include "model/records/island.hpp"
#include "model/records/object.hpp"
#include "model/records/panel.hpp"
#include "model/records/quest.hpp"
#include "model/records/settings.hpp"
#include "model/records/tutorial.hpp"

namespace qm {

/// Everything that a saved game holds.
struct SaveTables {
    /// Seconds played in all.
    std::int64_t PlayTime = 0;
    /// When the daily quests are next drawn anew.
    DateTime QstRsTime;
    /// The moment from which time away is paid.
    Tm QuitTime;
    /// By panel id.
    std::vector<Pnl> PnlArray;
    qm::Il Il;
    qm::St St;
    Tutorial Ttr;
    /// By instance id.
    OrderedMap<int, Obj> ObjDic;
    /// By entry number.
    OrderedMap<int, Book> BookDic;
    /// By slot.
    OrderedMap<int, Qst> QuestDic;
    /// The item counts as last saved; the live ones are the item manager's.
    OrderedMap<ItemId, std::int64_t> ItemDic;
    /// The seconds left of each boost.
    OrderedMap<ItemId, std::int64_t> ItemTime;
    /// The level reached in each achievement.
    OrderedMap<AcvId, int> AcvDic;
    OrderedMap<RcdId, std::int64_t> RcdDic;
    OrderedMap<DvlpId, Dvlp> DvlpDic;
    /// How often each entry was bought.
    OrderedMap<ShopId, std::int64_t> ShopDic;
    /// Which sets of help pages have been shown.
    OrderedMap<TtrNo, bool> TtrDic;
    OrderedMap<DressId, int> DrsDic;
};

}  // namespace qm
