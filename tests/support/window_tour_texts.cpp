// The tour's stops that differ only in their words.

#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/book_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/shop_manager.hpp"
#include "support/window_tour.hpp"
#include "ui/hud/visiting_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/book_window.hpp"
#include "ui/windows/detail_window.hpp"
#include "ui/windows/gacha_window.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/layout_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

// The values fill the text's numbered places in the order given, so a call must pass them in the
// order its key expects: with MsgGet the item's name comes before the count.
template <class... Values>
std::string Say(Lk text, const Values&... values) {
    return Format(Lm::Get(text), values...);
}

// The length is size(), which counts bytes and not letters or drawn width, so a name in a script
// that takes several bytes a letter weighs more. The first of equally long names wins. The list
// must not be empty, since the result is used unchecked.
std::string LongestGoodsName() {
    const auto length = [](const ObjBs& goods) { return goods.Name().size(); };
    return std::ranges::max_element(ObjDef::Goods(), {}, length)->Name();
}

}  // namespace

void WindowTour::Dialogs() {
    using enum Lk;
    using Buttons = WinMng::WinTypes;
    // The key only names the stop; the words shown are the text. Each key may therefore appear
    // once, or two stops would share a name.
    const auto show = [this](Buttons buttons, Lk key, const std::string& text) {
        WinMng::Ins().SetWin(true, buttons, text, "", {}, {}, {}, {});
        StopAtDialog(std::string{EnumName(key)});
    };
    for (const Lk key : {MsgQuit, MsgCollect, LwClctAllMsg, MsgBalloonMovie, MsgBirdMovie, MsgQstNotNet,
                         MsgBackupSet, MsgReview})
        show(Buttons::YesNo, key, Say(key));
    for (const Lk key :
         {MsgIlMaxLv, MsgCmnNetworkErr, MsgCmnServerErr, MsgMovieNg, MsgBackupSetOk, MsgBackupIptCodeErr,
          MsgBackupGetOk, MsgBackupGetLimit, MsgBackupGetNg, MsgFaildOther})
        show(Buttons::Ok, key, Say(key));
    show(Buttons::None, MsgQuit2, Say(MsgQuit2));

    const std::string pickaxe = Lm::ItemName(ItemId::Bag_PickelPlatinum);
    const std::string gift = Say(MsgGet, pickaxe, 88'888);
    show(Buttons::YesNo, MsgDelObj, Say(MsgDelObj, LongestGoodsName(), 888, 888'888));
    show(Buttons::YesNo, GcwConfirmMsg, Say(GcwConfirmMsg, 500, 10));
    // These texts are put together before they are shown, as several join more than one message.
    // The level-up notice makes five lines from four values, because {3} stands twice and repeats
    // the gift.
    const std::vector<std::pair<Lk, std::string>> notices{
        {MsgGet, gift},
        {MsgGet2, Say(MsgGet2, Say(SpwName, pickaxe, 5))},
        {MsgIlLvUp, Format("{0}\n{1}\n{2}\n{3}\n{3}", Say(MsgIlLvUp, 499), Say(MsgLdCntUp, 841),
                           Say(MsgOpenNewFunk, Say(Other)), gift)},
        {MsgBirdMovieAfter, Say(MsgMovieOk) + "\n\n" + Say(MsgBirdMovieAfter, 60)},
        {MsgBalloonMovieAfter, Say(MsgMovieOk) + "\n\n" + Say(MsgBalloonMovieAfter, 60)},
        {MsgError, Say(MsgError, 888, "WWWWWWWWWWW")},
    };
    for (const auto& [key, text] : notices) show(Buttons::Ok, key, text);

    // Three rows carry the long number in both halves and the fourth a short pair, so one window
    // shows both widths.
    const Mm<std::int64_t> heap{kFifteenDigits, kFifteenDigits};
    WinMng::Ins().OpenMsgMtlOkWin(Say(MsgMovieOk), Say(MsgGetItems),
                                  {{ItemId::Mtl_Energy, heap},
                                   {ItemId::Mtl_Coin, heap},
                                   {ItemId::Mtl_Wood, heap},
                                   {ItemId::Mtl_Mgm, {10, 40}}},
                                  true);
    StopAtDialog("heaps");

    WaitWin::Ins().SetMsg(Say(MsgBackupSaving, 8888, 8888));
    WaitWin::Ins().Open();
    Stop("wait-restoring");
}

// The visit comes last because it hides the player's own Top and nothing brings that back. The
// player is then dropped, so a later stop needs a new one.
void WindowTour::Catalogue() {
    BeginLateGame();
    // Nothing here moves as it opens, so no time need pass.
    const auto stop = [this](std::string_view place, auto id) {
        visitor_(*player_, Format("{0}-{1}", place, EnumName(id)));
    };
    // SubWin is opened anew for each entry without closing in between; a single Close follows the
    // three lists.
    for (const Item* item : ItemMng::Ins().GetBagList()) {
        SubWin::Ins().Open(*item);
        stop("bag", item->Id);
    }
    for (const auto tab : {Tab::Types::ObjLd, Tab::Types::ObjTr, Tab::Types::Item}) {
        for (const Shop* entry : ShopMng::GetShopList(tab)) {
            SubWin::Ins().Open(*entry);
            stop("shop", entry->Id);
        }
    }
    for (const BagItem& entry : BagItem::List(Tab::Types::ObjGd)) {
        SubWin::Ins().Open(entry);
        // On this tab the entry's Id is an object's, and EnumName takes its names from the enum's
        // type, hence the cast.
        stop("bag", static_cast<ObjId>(entry.Id));
    }
    SubWin::Ins().Close();

    ObjMng& objects = ObjMng::Ins();
    for (const ObjBs& goods : ObjDef::Goods()) {
        // The last level with a price, and the longest texts.
        Obj& find = objects.Add(goods.Id);
        find.Lv = ObjDef::MAX_LV - 1;
        InfoWin::Ins().Open(Pnl::kNone, find.Id);
        stop("panel", goods.Id);

        // Raised before the layout opens, so that the layout, dig and book stops all follow the
        // change to the top level.
        find.Lv = ObjDef::MAX_LV;
        LayoutWin::Ins().Open();
        LayoutWin::Ins().UpdatePnlInfo(find.Id);
        stop("layout", goods.Id);
        LayoutWin::Ins().Close();

        GachaWin::Ins().OpenInfo(find.Id);
        stop("dig", goods.Id);
        Close("GachaWin/InfoPnl");

        BookWin::Ins().Open();
        BookWin::Ins().OpenInfoWin(BookMng::Ins().GetNo(goods.Id));
        stop("book", goods.Id);
        // The inner window is closed before the book that holds it, and both before the next
        // object's panel opens.
        Close("BookWin/InfoWin");
        Close("BookWin");
    }

    player_->Find("Top").SetActive(false);
    OtherTop::Ins().Open(LongestName(), "500", "");
    for (const ObjBs& goods : ObjDef::Goods()) {
        // The id and level are passed in directly, so the objects added above play no part here.
        OtherTop::Ins().UpdateInfoPnl(goods.Id, ObjDef::MAX_LV);
        stop("visit", goods.Id);
    }
    player_.reset();
}

}  // namespace qm
