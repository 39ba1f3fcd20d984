/*
 * Supplies the names and descriptions of items as two tables over the same key type. They are
 * gathered into separate dictionaries, so an item's name and its description are looked up
 * independently.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// In English, Mtl_Mgm is called "Crystal" and Bag_Crystal is called "Quartz", which keeps the
// currency and the bag item apart for the player. Go by the id, not the English word, when tracing
// one of them through the code.
Rows<ItemId> ItemNames() {
    // clang-format off
    return {
        {ItemId::Mtl_Energy, "Energy", "エネルギー"},
        {ItemId::Mtl_Coin, "Coin", "コイン"},
        {ItemId::Mtl_Wood, "Wood", "木材"},
        {ItemId::Mtl_Mgm, "Crystal", "めぐみのかけら"},
        {ItemId::Bag_ItemPouch, "Item Pouch", "道具袋"},
        {ItemId::Bag_Pickel, "Pickel", "つるはし"},
        {ItemId::Bag_PickelSilver, "Silver Pickel", "銀のつるはし"},
        {ItemId::Bag_PickelGold, "Gold Pickel", "金のつるはし"},
        {ItemId::Bag_PickelPlatinum, "Platinum Pickel", "白銀のつるはし"},
        {ItemId::Bag_PickelAncient, "Ancient Pickel", "古代のつるはし"},
        {ItemId::Bag_FeatherBrown, "Brown Feather", "茶色い羽根"},
        {ItemId::Bag_FeatherBlue, "Blue Feather", "青い羽根"},
        {ItemId::Bag_FeatherYellow, "Yellow Feather", "黄色い羽根"},
        {ItemId::Bag_Crystal, "Quartz", "水晶"},
        {ItemId::Bag_Saw, "Saw", "ノコギリ"},
        {ItemId::Bag_Scroll, "Scroll", "巻物"},
        {ItemId::Bag_Ribbon, "Ribbon", "リボン"},
        {ItemId::Bag_SoundTest, "Sound Test", "サウンドテスト"},
    };
    // clang-format on
}

// Only the bag items have rows here; the four Mtl_ materials have a name but no description, and
// nothing adds empty texts for them as is done for lands and trees. The numbers are written into
// the texts, so a change to an item's effect must be repeated here in both languages. The feathers
// say fourfold in English and +300% in Japanese, which agree: 100% plus 300% is 400%. Quartz, saw
// and scroll reach their 250% with 50 pieces at 5% each.
Rows<ItemId> ItemDescriptions() {
    // clang-format off
    return {
        {ItemId::Bag_ItemPouch,
         "It is going to be a surprise.",
         "使用するとアイテムを獲得します。何が出るかはお楽しみ。"},
        {ItemId::Bag_Pickel, "Can get a Heritage.", "使用すると遺産を1個獲得します。"},
        {ItemId::Bag_PickelSilver,
         "Can get a Heritage(Lv 1) that don't have.(If you have all, can get a Heritage(Lv 5↑))",
         "使用すると、まだ入手したことのない遺産をLv1の状態で獲得します。(全て手に入れている場合、"
         "Lv5以上の遺産を1個獲得します)"},
        {ItemId::Bag_PickelGold,
         "Can get a Heritage(Lv 1).You can choose.",
         "使用すると、指定した遺産を1個獲得します。"},
        {ItemId::Bag_PickelPlatinum,
         "Can get a Heritage(Lv 10).You can choose.",
         "使用すると、指定した遺産を1個最大レベルで獲得します。"},
        {ItemId::Bag_PickelAncient, "古代のつるはし", "古代のつるはし"},
        {ItemId::Bag_FeatherBrown,
         "Get wood tree value fourfold for 180 sec.(If using, add 180 sec.)",
         "使用すると、180秒間[5秒毎][フキダシ]の資材総獲得量が+300%される(複数使用すると時間が加算されます)"},
        {ItemId::Bag_FeatherBlue,
         "Get energy value fourfold for 180 sec.(If using, add 180 sec.)",
         "使用すると、"
         "180秒間[5秒毎][フキダシ]のエネルギー総獲得量が+300%される(複数使用すると時間が加算されます)"},
        {ItemId::Bag_FeatherYellow,
         "Get coin value fourfold for 180 sec.(If using, add 180 sec.)",
         "使用すると、"
         "180秒間[5秒毎][フキダシ]のコイン総獲得量が+300%される(複数使用すると時間が加算されます)"},
        {ItemId::Bag_Crystal,
         "Get wood +5%.(Max 250%)",
         "所持していると、[5秒毎][フキダシ]の資材総獲得量が+5%される(最大50個)"},
        {ItemId::Bag_Saw,
         "Get energy +5%.(Max 250%)",
         "所持していると、[5秒毎][フキダシ]のエネルギー総獲得量が+5%される(最大50個)"},
        {ItemId::Bag_Scroll,
         "Get coin +5%.(Max 250%)",
         "所持していると、[5秒毎][フキダシ]のコイン総獲得量が+5%される(最大50個)"},
        {ItemId::Bag_Ribbon,
         "Get crystal +1 when tap bird.(Max +10)",
         "所持していると、青いカモメタップ時に獲得するめぐみのかけらが+1個される。(最大10個)"},
        {ItemId::Bag_SoundTest, "Can change sound.", "使用すると、BGMを変更することが出来ます。"},
    };
    // clang-format on
}

}  // namespace qm::texts
