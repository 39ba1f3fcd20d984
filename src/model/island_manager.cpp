/*
 * Changes the island's record and turns energy into levels, news and rewards. A gain first counts
 * in the quests and records and then goes into the island; if that raises the level, the level
 * reached decides the texts, the review question and the items granted. The changes end in Save,
 * which holds the write back while the tutorial is unfinished.
 */
#include "model/island_manager.hpp"

#include <algorithm>

#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "masterdata/language_manager.hpp"
#include "masterdata/tables/island_table.hpp"
#include "model/item_manager.hpp"
#include "model/model_listener.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"

namespace qm {
namespace {

constexpr float kHeadlineSeconds = 5;

// A review is asked for once of a returning player, and even again of a regular one.
constexpr int kReturningLaunches = 3;
constexpr int kRegularLaunches = 7;
constexpr int kRegularLevel = 15;

// Matches exact levels, so one that is not listed brings nothing.
std::vector<ItemData> RewardsAt(int lv) {
    using enum ItemId;
    switch (lv) {
        case 15: return {{Bag_Pickel, 1}};
        case 20:
        case 30:
        case 40: return {{Bag_ItemPouch, 1}};
        case 25: return {{Bag_ItemPouch, 1}, {Bag_Pickel, 1}};
        case 35:
        case 45: return {{Bag_ItemPouch, 1}, {Bag_Pickel, 2}};
        case 50: return {{Bag_ItemPouch, 1}, {Bag_PickelSilver, 1}};
        default: return {};
    }
}

std::string NewFunctionLine(Lk name) {
    return '\n' + Format(Lm::Get(Lk::MsgOpenNewFunk), Lm::Get(name));
}

/// Returns the lines that announce them.
std::string GrantRewards(int lv) {
    const std::vector<ItemData> rewards = RewardsAt(lv);
    // Each reward line brings its own line break in front, so this extra one sets the rewards off
    // by a blank line.
    std::string lines = rewards.empty() ? "" : "\n";
    for (const ItemData& reward : rewards) {
        ItemMng::Ins().AddCnt(reward, true);
        lines += '\n' + Format(Lm::Get(Lk::MsgGet), Lm::ItemName(reward.Id), reward.Cnt);
    }
    return lines;
}

}  // namespace

IlMng::IlMng() {
    island_.StartGame();
    // Save alone would also write while the tutorial's flag is not raised; this test keeps a
    // launch before the end of the tutorial out of the store.
    if (Data::Ins().Ttr.IsComp) Save();
}

std::int64_t IlMng::NeedEnergy() const {
    return IlDef::NeedEnergy().at(std::min(Lv(), Def::IL_MAX_LV - 1));
}

void IlMng::SetName(std::string name) {
    island_.SetName(std::move(name));
    Save();
}

void IlMng::OpenedReviewMsg() {
    island_.OpenedReviewMsg();
    Save();
}

void IlMng::GoOtherIsland(std::string playerId) {
    island_.GoOtherIsland(std::move(playerId));
    Save();
}

void IlMng::ResetOtherIsland() {
    island_.ResetOtherIsland();
    Save();
}

void IlMng::AddEnergy(std::int64_t val, bool /*showInfo*/) {
    QstMng::Ins().AddVal(QstId::Energy, val);
    RcdMng::Ins().AddVal(RcdId::AllEnergy, val, true);
    // At the highest level the island takes no more energy, but the quests and records above have
    // still counted it.
    if (!IsMaxLv()) {
        if (island_.AddEnergy(val)) CelebrateLevel();
        // The level is asked for again, because this very gain may have reached the highest one;
        // the amount is then not shown.
        ModelListener::Current().EnergyGained(val, !IsMaxLv());
    }
    Save();
}

void IlMng::CelebrateLevel() {
    ModelListener& listener = ModelListener::Current();
    listener.IslandLevelRose();
    // The tests below see only the level reached: a gain that leads from 14 to 16 is handled once,
    // as 16, and passes by the reward of 15.
    const int lv = Lv();
    const std::string headline = IsMaxLv() ? Lm::Get(Lk::MsgIlMaxLv) : Format(Lm::Get(Lk::MsgIlLvUp), lv);
    listener.ShowLine(headline, kHeadlineSeconds);

    std::string body;
    if (listener.IsUnlockLevel(lv))
        body += '\n' + Format(Lm::Get(Lk::MsgLdCntUp), listener.CountOpenPanels());
    if (lv == Def::FUNK_QST_NEED_LV) body += NewFunctionLine(Lk::Quest);
    if (lv == Def::REVIEW_IL_LV) OpenReview();
    if (lv == Def::OTHER_IL_LV) body += NewFunctionLine(Lk::Other);
    body += GrantRewards(lv);
    // A level with nothing more to tell has only its line on the HUD; the highest one gets the
    // dialog in any case.
    if (!body.empty() || IsMaxLv()) listener.ShowMessage(headline + body);
}

void IlMng::OpenReview() {
    const bool isReturning = PlayCnt() >= kReturningLaunches && OverLv(Def::REVIEW_IL_LV);
    const bool isRegular = PlayCnt() >= kRegularLaunches && OverLv(kRegularLevel);
    // At 3 launches the flag bars a second question. From 7 launches and level 15 on, the flag no
    // longer counts and every call asks.
    if (!(isReturning && !IsOpenReviewMsg()) && !isRegular) return;
    // Noted before the question is put, so a No counts as asked too.
    OpenedReviewMsg();
    ModelListener::Current().Ask(Lm::Get(Lk::MsgReview),
                                 [] { Ut::OpenBrowser(std::string{Def::URL_GOOGLE_PLAY}); });
}

// While this holds back, the change stays in the record in memory and goes out with a later save.
void IlMng::Save() {
    // Later help pages raise the tutorial's flag too, and energy goes on coming in while they are read.
    if (!Tmp::Ins().IsTutorial || Data::Ins().Ttr.IsComp) Data::Ins().SaveIl();
}

}  // namespace qm
