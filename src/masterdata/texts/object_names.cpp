/*
 * Builds the rows that pair an id with its English and Japanese name, for land and trees, for
 * goods and for dresses. A call makes a new vector, but the string_views in it point at string
 * literals, which live as long as the program, so a row may be copied and kept after the vector is
 * gone. The fields are filled by position: key, English, Japanese. Both texts have the same type,
 * so a swapped pair would still compile.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// The digits in the ids give neither an order nor a plain form and its variant: Ld_Water is "Water
// Soil" while Ld_Water2 is "Water", and Ld_Grass0 is "Grass Soil" while Ld_Grass2 is "Grass". Go
// by the row, not by the id, when changing a text.
Rows<ObjId> LandAndTreeNames() {
    // clang-format off
    return {
        {ObjId::Tr_BigTree, "Huge tree", "大樹"},
        {ObjId::Ld_Soil, "Soil", "土"},
        {ObjId::Ld_Grass0, "Grass Soil", "草土"},
        {ObjId::Ld_Stone, "Stone", "石"},
        {ObjId::Ld_Snow, "Snow", "雪"},
        {ObjId::Ld_Lava, "Lava", "溶岩"},
        {ObjId::Ld_Stone2, "Broken Stone", "古石"},
        {ObjId::Ld_Brick, "Brick", "レンガ"},
        {ObjId::Ld_Ice, "Ice", "氷"},
        {ObjId::Ld_Water, "Water Soil", "水土"},
        {ObjId::Ld_Grass2, "Grass", "草"},
        {ObjId::Ld_Water2, "Water", "水"},
        {ObjId::Ld_Sand, "Sand", "砂"},
        {ObjId::Ld_Wood, "Rotten wood", "腐木"},
        {ObjId::Ld_Wood2, "Old wood", "古木"},
        {ObjId::Tr_Energy1, "Energy tree", "エネルギーの木"},
        {ObjId::Tr_Coin1, "Coin tree", "コインの木"},
        {ObjId::Tr_Wood1, "Wood tree", "資材の木"},
    };
    // clang-format on
}

// The two languages name the same object but need not translate each other: Gd_Crystal1 is "Yellow
// Crystal" in English and the island's crystal in Japanese. The vector neither rejects a repeated
// id nor notices a missing one, so a new kind of goods needs its one row added by hand.
Rows<ObjId> GoodsNames() {
    // clang-format off
    return {
        {ObjId::Gd_House1, "Mossy Cottage", "苔むした小屋"},
        {ObjId::Gd_DeadTree1, "Dead Tree", "枯れた木"},
        {ObjId::Gd_Tower1, "Wooden Watchtower", "木の見張り台"},
        {ObjId::Gd_RoundTree1, "Round Topiary", "まんまるの木"},
        {ObjId::Gd_House2, "Fisher's Hut", "漁師の番屋"},
        {ObjId::Gd_Inn1, "Wayside Inn", "街道の宿屋"},
        {ObjId::Gd_House3, "Stone Dome House", "石積みの丸い家"},
        {ObjId::Gd_Straw1, "Scarecrow's Haystack", "かかしと積みわら"},
        {ObjId::Gd_Tree4, "Slender Fir", "のっぽのモミの木"},
        {ObjId::Gd_Stairs1, "Dismantled pyramid", "解体されたピラミッド"},
        {ObjId::Gd_Stairs2, "Broken Bridge", "壊れた橋"},
        {ObjId::Gd_Windmill1, "Windmill", "風車"},
        {ObjId::Gd_Building1, "Corner Post Office", "街角の郵便局"},
        {ObjId::Gd_Tower2, "Old Lighthouse", "古い灯台"},
        {ObjId::Gd_Warehouse1, "Tin Warehouse", "トタンの倉庫"},
        {ObjId::Gd_RainTree1, "Umbrella Tree", "雨傘の木"},
        {ObjId::Gd_BrownTree1, "Windswept Maple", "風になびくカエデ"},
        {ObjId::Gd_Tree1, "Castaway Palm", "流れ着いたヤシ"},
        {ObjId::Gd_Tree3, "Weeping Willow", "しだれ柳"},
        {ObjId::Gd_BigStone1, "Giant's Table", "巨人の食卓"},
        {ObjId::Gd_Tree5, "Portly Baobab", "ふとっちょバオバブ"},
        {ObjId::Gd_MagicTree1, "Lantern Tree", "ともしびの木"},
        {ObjId::Gd_SupperMarket1, "SuperMarket", "朽ち果てたスーパー"},
        {ObjId::Gd_CastleRuins1, "Fallen Castle", "崩れた古城"},
        {ObjId::Gd_Building2, "Stopped Clock Tower", "止まった時計塔"},
        {ObjId::Gd_Helicopter1, "Grounded Helicopter", "飛べないヘリコプター"},
        {ObjId::Gd_Boat1, "Stranded Sailboat", "打ち上げられたヨット"},
        {ObjId::Gd_Building3, "Hollow Apartments", "からっぽの団地"},
        {ObjId::Gd_Building4, "Domed Observatory", "丸屋根の天文台"},
        {ObjId::Gd_Church2, "Roofless Chapel", "屋根のない礼拝堂"},
        {ObjId::Gd_Boat2, "Little Paddle Steamer", "小さな外輪船"},
        {ObjId::Gd_Church1, "Twin-Spired Cathedral", "双塔の大聖堂"},
        {ObjId::Gd_OilRefinery1, "Silent Refinery", "静かな製油所"},
        {ObjId::Gd_Plane1, "Sleeping Airliner", "眠る旅客機"},
        {ObjId::Gd_RuinsBuilding1, "Leaning Skyscraper", "傾いた摩天楼"},
        {ObjId::Gd_Ship1, "Wrecked Galleon", "難破したガレオン船"},
        {ObjId::Gd_Mine1, "Abandoned Mine", "忘れられた鉱山"},
        {ObjId::Gd_Graveyard1, "Quiet Graveyard", "静かな墓地"},
        {ObjId::Gd_Tree2, "Ancient Cherry", "いにしえの大桜"},
        {ObjId::Gd_Mushroom1, "Giant Glowcap", "大きなヒカリダケ"},
        {ObjId::Gd_Tomb1, "Sword-Crowned Tomb", "剣と冠の墓"},
        {ObjId::Gd_Crystal1, "Yellow Crystal", "島のクリスタル"},
        {ObjId::Gd_Crystal2, "Blue Raindrop Crystal", "雨のクリスタル"},
        {ObjId::Gd_Crystal3, "Red Ember Crystal", "残り火のクリスタル"},
        {ObjId::Gd_Crystal4, "Green Forest Crystal", "森のクリスタル"},
        {ObjId::Gd_MagicShrine1, "Shrine of Tides", "潮の秘宝"},
        {ObjId::Gd_Crystal5, "Violet Moon Crystal", "月のクリスタル"},
        {ObjId::Gd_MagicShrine2, "Shrine of Flame", "炎の秘宝"},
        {ObjId::Gd_MagicShrine3, "Thunder Crystal", "雷の秘宝"},
    };
    // clang-format on
}

// The key is a DressId, not an ObjId, so the compiler refuses to mix these rows with those of the
// objects, though the id here begins like ObjId::Tr_BigTree.
Rows<DressId> DressNames() {
    // clang-format off
    return {
        {DressId::Tr_BigTree_Dead, "枯れ果てた大樹", "枯れ果てた大樹"},
    };
    // clang-format on
}

}  // namespace qm::texts
