/*
 * Supplies the texts for achievements, play records and daily quests, each as a separate table
 * with its own key type. The tables share names such as TapBalloon and GetGoods, but these belong
 * to different enums and end up in different dictionaries.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// The goal's target number replaces {0}, so one row serves every stage of an achievement: with
// 100, TapBird reads "Tap the bird 100 times."
Rows<AcvId> Achievements() {
    // clang-format off
    return {
        {AcvId::LvIsland, "Island lv is {0}.", "島レベルを{0}にしよう"},
        {AcvId::LvBigTree, "Huge tree lv is {0}.", "大樹のレベルを{0}にしよう"},
        {AcvId::TapBalloon, "Tap the balloon {0} times.", "フキダシを{0}回タップしよう"},
        {AcvId::TapBird, "Tap the bird {0} times.", "カモメを{0}回タップしよう"},
        {AcvId::GetGoods, "Get {0} heritage.", "遺産を{0}個獲得しよう"},
        {AcvId::ClearQst, "Clear quests {0} times.", "掲示板を{0}回クリアしよう"},
        {AcvId::BookCnt, "Book total is {0}.", "図鑑を{0}個埋めよう"},
    };
    // clang-format on
}

// Label and value form one text, with {0} as the value. It need not be a number: Name takes the
// island's name and PlayTime a time.
Rows<RcdId> Records() {
    // clang-format off
    return {
        {RcdId::Name, "Island Name : {0}", "島の名前 : {0}"},
        {RcdId::PlayTime, "Play time : {0}", "プレイ時間 : {0}"},
        {RcdId::AllEnergy, "All Energy : {0}", "エネルギー獲得数 : {0}"},
        {RcdId::AllCoin, "All Coin : {0}", "コイン獲得数 : {0}"},
        {RcdId::AllWood, "All Wood : {0}", "資材獲得数 : {0}"},
        {RcdId::TapBalloon, "Baloon tap : {0}", "フキダシタップ回数 : {0}"},
        {RcdId::TapBird, "Bird tap : {0}", "カモメタップ回数 : {0}"},
        {RcdId::LvUpTree, "Tree lv up : {0}", "木レベルアップ回数 : {0}"},
        {RcdId::LvUpGoods, "Heritage lv up : {0}", "遺産レベルアップ回数 : {0}"},
        {RcdId::ClearQst, "Quest clear : {0}", "掲示板達成回数 : {0}"},
        {RcdId::GetGoods, "Get Heritage : {0}", "遺産獲得回数 : {0}"},
    };
    // clang-format on
}

// These rows have no placeholder, so the amount a quest asks for has to be shown apart from its
// text. The ids are the same eight as in QstDef::QstBsDic; a new quest needs a row in both.
Rows<QstId> Quests() {
    // clang-format off
    return {
        {QstId::Energy, "Get Energy", "エネルギーを集めよう"},
        {QstId::Coin, "Get Coin", "コインを集めよう"},
        {QstId::Wood, "Get Wood", "資材を集めよう"},
        {QstId::Animal, "Tap Bird", "カモメをタップしよう"},
        {QstId::LvUpTree, "Lv up (Tree or Heritage)", "木や遺産をレベルアップしよう"},
        {QstId::GetGoods, "Get Heritage", "遺産を手に入れよう"},
        {QstId::DelGoods, "Recycle Heritage", "遺産を分解しよう"},
        {QstId::TapBalloon, "Tap Balloon", "フキダシをタップしよう"},
    };
    // clang-format on
}

}  // namespace qm::texts
