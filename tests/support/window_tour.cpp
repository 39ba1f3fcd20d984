/*
 * Walks a player through the game and calls the visitor at each named stop. Windows plays two
 * games in turn: a first launch for the title, the tutorial and the beginner's windows, then a
 * rich late-game save for the rest. The sections share `player_` and the running game's data, and
 * each starts from the screen that the one before it left, so their order matters.
 */
#include "support/window_tour.hpp"

#include "engine/core/log.hpp"
#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/tables/item_table.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/save/visit_copy.hpp"
#include "support/tutorial_guide.hpp"

namespace qm {
namespace {

/// Long enough for a dialog to open.
constexpr double kSettleSeconds = 0.35;
const DateTime kNoon{2024, 6, 3, 12};

/// Tells the time, and lists copies of the player's own island under this name.
HttpReply Serve(const HttpRequest& request, const std::string& name) {
    // Requests other than the island listing get the server's time, which is the same moment as
    // kNoon.
    if (!request.url.ends_with("dget_v2.php"))
        return {HttpReply::Outcome::Success, "#SUCCESS#10.10.10#2024-06-03 12:00:00"};
    std::string reply = "\uFEFFSUCCESS";
    for (int row = 0; row < 5; ++row) {
        // Each row packs the island as it is when the request arrives. Row 1 has a short name and
        // the other four the given one, so both lengths appear in the list.
        reply += Format("#{0},{1},500,{2},{3},{4}", row, row == 1 ? "Mossholm" : name, 36'000'000 - 1,
                        PackVisitCopy(MakeVisitCopy(Data::Ins())), Def::CMP_VER);
    }
    return {HttpReply::Outcome::Success, reply};
}

}  // namespace

WindowTour::WindowTour(SystemLanguage language, std::function<void(HeadlessPlatform&)> machine,
                       Visitor visitor)
    : language_{language}, machine_{std::move(machine)}, visitor_{std::move(visitor)} {}

void WindowTour::Windows() {
    Begin(FirstLaunch());
    Title();
    Tutorial();
    Beginner();

    // Beginner leaves the layout window open, which does no harm because this replaces the whole
    // player.
    BeginLateGame();
    Hud();
    Building();
    Shelves("shop", "Shop", {"Ld", "Tr", "It"});
    Bag();
    Digging();
    Quests();
    Menu();
    Visit();
    Dialogs();
    // Ends the game, so that another player can launch after the tour.
    player_.reset();
}

void WindowTour::Begin(const SavedIsland& island) {
    const auto setUp = [this](HeadlessPlatform& host) {
        host.System().language = language_;
        host.Clock().now = kNoon;
        host.Http().script = [this](const HttpRequest& request) { return Serve(request, LongestName()); };
        // Runs last, so the caller's set-up can override the language, clock and network chosen
        // above.
        machine_(host);
    };
    // The old player is destroyed before the new one is built, as only one game may run at a time.
    // Launch stops at the title, because Title shows the screen before start is pressed.
    player_.emplace(island, PlayerOptions{.machine = setUp, .pressesStart = false});
    // The game switches its log off as it starts, and only the log tells of a key without a text.
    Log::SetEnabled(true);
}

void WindowTour::BeginLateGame() {
    constexpr int kFiveDigits = 88'888;
    // A reach of 4 lays nine by nine panels. Building and Visit use its corners, PanelAt(-4, 4)
    // and PanelAt(4, -4), so a smaller reach would leave them without land.
    SavedIsland island = FullIsland(4).WithLevel(Def::IL_MAX_LV - 1).WithBigTreeLevel(499);
    island.WithLanguage(language_ == SystemLanguage::Japanese ? St::LngTypes::Jp : St::LngTypes::En);
    for (const ItemId id : EnumValues<ItemId>()) {
        if (EnumName(id).starts_with("Bag_")) island.WithItem(id, kFiveDigits);
    }
    for (const ItemId id :
         {ItemId::Mtl_Coin, ItemId::Mtl_Wood, ItemId::Mtl_Stone, ItemId::Mtl_Iron, ItemId::Mtl_Mgm})
        island.WithItem(id, kFifteenDigits);
    for (const ObjBs& land : ObjDef::Lands()) island.WithInBag(land.Id, land.Id == ObjId::Ld_Soil ? 800 : 1);
    for (const ObjBs& goods : ObjDef::Goods()) island.WithInBag(goods.Id, 3, ObjDef::MAX_LV);
    for (const ObjId tree : {ObjId::Tr_Energy1, ObjId::Tr_Coin1, ObjId::Tr_Wood1})
        island.WithInBag(tree, 120, ObjDef::MAX_LV);
    island.With([this](SaveTables& save) {
        save.Il.Name = LongestName();
        save.PlayTime = 36'000'000;
        for (const RcdId id : EnumValues<RcdId>()) save.RcdDic[id] = 88'888'888;
        // Has to follow the loop above, which gives these three records the shorter number too.
        for (const RcdId id : {RcdId::AllEnergy, RcdId::AllCoin, RcdId::AllWood})
            save.RcdDic[id] = kFifteenDigits;
        for (const ShopId id : EnumValues<ShopId>()) save.ShopDic[id] = 800;
    });
    Begin(island);
    player_->PressStart();
    // Set in the running game rather than in the save, so it must follow the start.
    for (auto& entry : Data::Ins().BookDic) Data::Ins().BookDic.at(entry.first).StoredCnt = kFiveDigits;
    player_->Wait(3);
    while (player_->Dialog()) player_->Ok();
}

void WindowTour::Stop(const std::string& name) {
    player_->Wait(kSettleSeconds);
    visitor_(*player_, name);
}

void WindowTour::StopOnEachPage(const std::string& name, const std::string& window) {
    const std::string pager = "Window/" + window + "/Bg/SwBtn/";
    // A window without a usable next button has one page. Otherwise the page number is read after
    // the tap: from page 1 of 3, "2/3" gives 2 and the walk goes on, while a number that has not
    // grown means that the last page was already visited.
    for (int page = 1;; ++page) {
        Stop(Format("{0}-{1}", name, page));
        if (!player_->CanTap(pager + "RightBtn")) return;
        player_->Tap(pager + "RightBtn");
        if (Cvt::Str2Int(std::string{Trim(Split(player_->Read(pager + "PageNo"), '/').front())}) <= page)
            return;
    }
}

void WindowTour::StopAtDialog(const std::string& name) {
    Stop("dialog-" + name);
    // Removes the dialog without pressing a button, so neither answer's action runs.
    Ugui::DstGo(player_->Dialog());
    player_->Frames();
}

// `window` may be a nested path: "BookWin/InfoWin" closes the panel inside the book.
void WindowTour::Close(const std::string& window) {
    player_->Tap("Window/" + window + "/Bg/CloseBtn");
}

std::string WindowTour::LongestName() const {
    return language_ == SystemLanguage::Japanese ? "雨降りのちいさな島々" : "WWWWWWWWWW";
}

void WindowTour::Title() {
    Stop("title-cover");
    player_->WaitUntil([this] { return player_->CanTap("Window/TtlWin/StartBtn"); });
    Stop("title");
    player_->Tap("Window/TtlWin/GetBackupBtn");
    player_->Type("Window/TtlWin/BackupPnl/Bg/If", "WWWWWWWWWWW");
    Stop("title-restore");
    // The code is typed only to be seen: the panel is closed without sending it, which also
    // uncovers the start button.
    player_->Tap("Window/TtlWin/BackupPnl/Bg/Btn/CloseBtn");
    player_->PressStart();
    player_->Wait(3);
}

void WindowTour::Tutorial() {
    constexpr int kMostTaps = 120;
    for (int tap = 0; !Data::Ins().Ttr.IsComp; ++tap) {
        // The guide does nothing when it recognises nothing on the screen, so without this limit
        // the loop could run for ever.
        if (tap == kMostTaps) throw std::runtime_error{"The tour is stuck in the tutorial"};
        // This name is for the stop alone; FollowTheGuide types its own into the same field before
        // it confirms.
        if (player_->Sees(kTutorial + "NamePnl")) player_->Type(kTutorial + "NamePnl/NameIf", LongestName());
        if (player_->Sees("Window/GachaWin/InfoPnl")) player_->Wait(2);
        Stop(Format("tutorial-{0}", tap));
        FollowTheGuide(*player_);
    }
    while (player_->Dialog()) player_->Ok();
}

}  // namespace qm
