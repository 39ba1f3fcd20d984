/*
 * Offers two bonuses through HUD buttons and grants them when the player accepts. A timer that
 * ticks makes its button wait for a tap, and the timer stands still until that tap hides the
 * button. While the HUD's button list is closed, a waiting button is only marked as put away, and
 * it returns with the list. BindButtons has to run before Count and OfferDue, which use the
 * buttons it finds.
 */
#include "app/bonuses.hpp"

#include <algorithm>
#include <utility>

#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/data.hpp"
#include "scene/sound.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

// A returning player gets the first offers early.
constexpr int kFirstIconSeconds = 60;
constexpr int kFirstBalloonSeconds = 120;
constexpr int kIncomesInAnIcon = 10;

// The tutorial's state is read once, when the timer is made. Before its end the shortest regular
// wait is used in place of `afterTutorial`.
RandomTimer OfferTimer(Mm<int> waits, int afterTutorial) {
    return {waits, Data::Ins().Ttr.IsComp ? afterTutorial : waits.Min};
}

std::vector<ItemData2> IconMovieReward(Mm<int> crystals) {
    const auto incomes = [](std::int64_t income) {
        // An income below 1 counts as 1, so the reward is at least 10; an income of 7 gives 70.
        // Both ends of the range are equal, which leaves only the crystals to chance.
        const std::int64_t amount = kIncomesInAnIcon * std::max<std::int64_t>(income, 1);
        return Mm<std::int64_t>{amount, amount};
    };
    const AbMng& rates = AbMng::Ins();
    return {{ItemId::Mtl_Energy, incomes(rates.Energy5s())},
            {ItemId::Mtl_Coin, incomes(rates.Coin5s())},
            {ItemId::Mtl_Wood, incomes(rates.Wood5s())},
            {ItemId::Mtl_Mgm, {crystals.Min, crystals.Max}}};
}

}  // namespace

void AnnounceFever(Lk text) {
    const std::string message =
        Format("{0}\n\n{1}", Lm::Get(Lk::MsgMovieOk), Format(Lm::Get(text), kFeverSeconds));
    WinMng::Ins().OpenMsgOkWin(message);
}

Bonuses::Bonuses()
    : icon_{OfferTimer(Def::MOVIE_ICON_TIME, kFirstIconSeconds)},
      balloon_{OfferTimer(Def::MOVIE_BALLOON_TIME, kFirstBalloonSeconds)} {}

void Bonuses::Offer::Show(bool listShown) {
    if (listShown) {
        button.SetActive(true);
    } else {
        // The offer already counts as waiting, so its timer stops, but the button stays hidden
        // until FollowList finds the list open.
        isPutAway = true;
    }
}

void Bonuses::Offer::FollowList(bool listShown) {
    if (!listShown && button.IsActive()) {
        isPutAway = true;
        // The flag is cleared only when the list is open, and only a button that was put away
        // comes back. One that was not waiting stays hidden.
        button.SetActive(false);
    } else if (listShown && std::exchange(isPutAway, false)) {
        button.SetActive(true);
    }
}

void Bonuses::BindButtons() {
    movieBtn_.button = Tf::Ins().Canvas().Find("Top/MovieBtn");
    movieBtn2_.button = Tf::Ins().Canvas().Find("Top/MovieBtn2");
    for (const Offer* offer : {&movieBtn_, &movieBtn2_}) offer->button.SetActive(false);
    Ugui::SetBtnOnClk(movieBtn_.button, [this] { OfferIcon(); });
    Ugui::SetBtnOnClk(movieBtn2_.button, [this] { OfferBalloon(); });
}

void Bonuses::FollowList() {
    const bool listShown = Top::Ins().IsBtnOpen();
    for (Offer* offer : {&movieBtn_, &movieBtn2_}) offer->FollowList(listShown);
}

void Bonuses::Count(float seconds) {
    FollowList();
    if (!movieBtn_.IsWaiting()) icon_.counted += seconds;
    if (!movieBtn2_.IsWaiting()) balloon_.counted += seconds;
}

void Bonuses::OfferDue() {
    const bool listShown = Top::Ins().IsBtnOpen();
    if (icon_.Ticks()) movieBtn_.Show(listShown);
    if (balloon_.Ticks()) movieBtn2_.Show(listShown);
}

void Bonuses::TickFever() {
    if (feverSecondsLeft_ > 0) --feverSecondsLeft_;
    // This runs each second without a fever too. A fever of 60 ends on the sixtieth tick, which
    // brings the count to 0.
    if (feverSecondsLeft_ == 0) Tmp::Ins().IsBalloonFever = false;
}

void Bonuses::OfferIcon() {
    Au::Ins().PlaySeBtn();
    // Hiding the button ends the wait, so the timer counts again whether or not the player
    // accepts.
    movieBtn_.button.SetActive(false);
    WinMng::Ins().OpenMsgMtlYnWin(Lm::Get(Lk::MsgIconMovie), Lm::Get(Lk::MsgMovieConfirm),
                                  IconMovieReward(Def::MOVIE_ICON_REWARD), true, MovieAcIcon);
}

void Bonuses::OfferBalloon() {
    Au::Ins().PlaySeBtn();
    movieBtn2_.button.SetActive(false);
    WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::MsgBalloonMovie), "", true, [this] { MovieAcBalloon(); });
}

void Bonuses::MovieAcIcon() {
    const int crystals = Rnd::GetVal(Def::MOVIE_ICON_REWARD);
    // The crystals are drawn once and passed as both ends of the range, so Cnt.Min is the exact
    // amount and the window lists what was paid.
    const std::vector<ItemData2> rewards = IconMovieReward({crystals, crystals});
    for (const ItemData2& reward : rewards) AbMng::Pay({reward.Id, reward.Cnt.Min}, true);
    WinMng::Ins().OpenMsgMtlOkWin(Lm::Get(Lk::MsgMovieOk), Lm::Get(Lk::MsgGetItems), rewards, true);
}

void Bonuses::MovieAcBalloon() {
    feverSecondsLeft_ = kFeverSeconds;
    Tmp::Ins().IsBalloonFever = true;
    AnnounceFever(Lk::MsgBalloonMovieAfter);
}

}  // namespace qm
