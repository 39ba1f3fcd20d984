#include "masterdata/tables/quest_table.hpp"

#include "masterdata/tables/keyed_by_id.hpp"

namespace qm {

// clang-format off
const OrderedMap<QstId, QstBs>& QstDef::QstBsDic() {
    // For a material the bounds scale the energy that the island needs; for the rest they are counts.
    static const auto quests = KeyedById<QstBs>({
        {QstId::Energy,     0.1f, 0.3f},
        {QstId::Coin,       0.8f, 1.5f},
        {QstId::Wood,       0.8f, 1.5f},
        {QstId::Animal,        3,   20},
        {QstId::LvUpTree,      1,    3},
        {QstId::TapBalloon,   30,  100},
        {QstId::GetGoods,      1,    1},
        {QstId::DelGoods,      1,    1},
    });
    return quests;
}

const OrderedMap<QstRwdId, QstRwdBs>& QstRwdDef::QstRwdBsDic() {
    // For energy, coin and wood the bounds count 5-second incomes; for the rest, the item itself.
    static const auto rewards = KeyedById<QstRwdBs>({
        {QstRwdId::Mgm,           ItemId::Mtl_Mgm,           50, 100, 30},
        {QstRwdId::Energy,        ItemId::Mtl_Energy,        50, 100, 15},
        {QstRwdId::Coin,          ItemId::Mtl_Coin,          50, 100, 15},
        {QstRwdId::Wood,          ItemId::Mtl_Wood,          50, 100, 15},
        {QstRwdId::Pickel,        ItemId::Bag_Pickel,         1,   1, 30},
        {QstRwdId::PickelSilver,  ItemId::Bag_PickelSilver,   1,   1,  3},
        {QstRwdId::ItemPouch,     ItemId::Bag_ItemPouch,      1,   1,  1},
        {QstRwdId::FeatherBlue,   ItemId::Bag_FeatherBlue,    1,   1, 15},
        {QstRwdId::FeatherBrown,  ItemId::Bag_FeatherBrown,   1,   1, 15},
        {QstRwdId::FeatherYellow, ItemId::Bag_FeatherYellow,  1,   1, 15},
    });
    return rewards;
}
// clang-format on

}  // namespace qm
