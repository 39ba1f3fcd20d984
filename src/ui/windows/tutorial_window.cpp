/*
 * Leads a new player through the tutorial and shows single help topics, both with the same pages.
 * Show(TtrId) saves the step, lights its marker and calls Enter, which hands out items or opens
 * pages; closing pages leads through ClosePages to a next step. After the last pages the player
 * gives a name, and Complete grants the gifts, saves the game and ends in CloseAction. Tmp's
 * IsTutorial is set while the window is open, and Show(TtrId) does nothing without it.
 */
#include "ui/windows/tutorial_window.hpp"

#include <array>

#include "foundation/convert.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/tables/tutorial_table.hpp"
#include "model/book_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "scene/island_view.hpp"
#include "services/communication_manager.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/tutorial_marker.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/gacha_window.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/layout_window.hpp"

namespace qm {
namespace {

constexpr float kSecondsToAdmireLand = 1.5f;

// The price of the first tree's second level.
constexpr int kLevelUpCoin = 20;
constexpr int kLevelUpWood = 2;

constexpr int kGiftCoin = 500;
constexpr int kGiftEnergy = 2000;
constexpr int kGiftCrystals = 200;
constexpr std::array<std::pair<ObjId, int>, 4> kGiftObjects{
    {{ObjId::Ld_Soil, 5}, {ObjId::Tr_Coin1, 2}, {ObjId::Tr_Wood1, 2}, {ObjId::Tr_Energy1, 2}}};

Tutorial& Progress() {
    return Data::Ins().Ttr;
}

// Adds the objects one by one, eleven in all (5 + 2 + 2 + 2). Complete calls this before its
// saves, so that they take in the gifts.
void GrantGifts() {
    ItemMng::Ins().AddCnt(ItemId::Mtl_Coin, kGiftCoin, true, true);
    for (const auto& [kind, count] : kGiftObjects) {
        for (int i = 0; i < count; ++i) ObjMng::Ins().Add(kind);
    }
    IlMng::Ins().AddEnergy(kGiftEnergy, true);
    ItemMng::Ins().AddCnt(ItemId::Mtl_Mgm, kGiftCrystals, true, true);
}

}  // namespace

TutorialWin::TutorialWin()
    : WindowSwitchPage{{.name = "TutorialWin", .closeBtn = "", .holdsCamera = false}, 1} {
    // Leaves an existing entry as it is, so a topic already shown stays marked.
    Data::Ins().TtrDic.try_emplace(TtrNo::Ttr_Other, false);
    for (const Node& marker : Win.Find("Main").Children()) {
        // Each marker must bear the name of a TtrId. It is turned into the id here, and
        // Show(TtrId) compares it with the current step's name.
        marker.Add<TutorialMarker>(Cvt::StrToEnum<TtrId>(marker.Name()));
    }
    OnTap(Bg, "CloseBtn", [this] { ClosePages(); });

    const Node okButton = namePnl_.Find("Ok/Btn");
    // Set by hand, because the handler below acts only when the text changes and the field starts
    // without a name.
    Ugui::SetIntrct(okButton, false);
    Ugui::SetIfOnVal(namePnl_, "NameIf",
                     [okButton](const std::string& name) { Ugui::SetIntrct(okButton, !name.empty()); });
    OnTap(okButton, [this] { TakeName(); });
}

void TutorialWin::Localize() {
    SetLabels(namePnl_, {{"Msg/Text", Lk::MsgInputName}, {"Ok/Btn/Text", Lk::Ok}});
    SetLabels(Bg, {{"CloseBtn/Text", Lk::Ok}});
}

void TutorialWin::Init() {
    if (Progress().IsComp) return CloseAction();
    Top::Ins().UpdateBtn(true, false);
    // Comes before any step, since AfterOpenWindow sets the flag without which Show(TtrId) returns
    // at once.
    Open();
    OpenBg(TtrDef::Ttr0());
}

void TutorialWin::AfterOpenWindow() {
    Tmp::Ins().IsTutorial = true;
}

void TutorialWin::AfterCloseWindow() {
    Tmp::Ins().IsTutorial = false;
    // Help pages close with their window, and so does their hold on the camera.
    WinMng::Ins().HoldCamera(this, false);
}

void TutorialWin::Show(TtrId id) {
    // An earlier step is ignored, so a late call can't turn the tutorial back. The current step
    // passes and is entered again, as when ClosePages shows Ttr_0_0.
    if (!Tmp::Ins().IsTutorial || id < Progress().Id) return;
    Progress().SetId(id);
    Data::Ins().SaveTtr();
    for (const Node& marker : Win.Find("Main").Children()) marker.SetActive(marker.Name() == EnumName(id));
    Enter(id);

    const std::string instruction = Lm::TtrDesc(id);
    Ugui::SetTxt(Win, "Msg/Text", instruction);
    Ugui::SetActive(Win, "Msg", !instruction.empty());
}

void TutorialWin::Show(TtrNo no) {
    // Marks the topic as shown and tests its old state in one step. A topic with no entry yet is
    // created as false, and so is shown this once.
    if (std::exchange(Data::Ins().TtrDic[no], true)) return;
    Data::Ins().SaveTtrDic();
    Open();
    OpenBg(TtrDef::GetTtr(no));
}

void TutorialWin::Enter(TtrId step) {
    switch (step) {
        case TtrId::Ttr_0_1: Top::Ins().UpdateBtn(true, false); break;
        case TtrId::Ttr_0_3:
            // This step ends by itself: after 1.5 seconds the next one is shown, together with the
            // button it needs.
            Ic::Ins().Do(
                [this] {
                    Show(TtrId::Ttr_0_4);
                    LayoutWin::Ins().ShowBtn(Tab::Types::ObjTr);
                },
                kSecondsToAdmireLand);
            break;
        case TtrId::Ttr_0_7:
            OpenBg(TtrDef::Ttr5());
            LayoutWin::Ins().ShowBtn(Tab::Types::Item);
            break;
        case TtrId::Ttr_3_1: OpenBg(TtrDef::Ttr1()); break;
        case TtrId::Ttr_1_1:
            // Hands out just what the level costs, 20 coins and 2 wood, so the player can pay
            // whatever was spent before.
            ItemMng::Ins().AddCnt(ItemId::Mtl_Coin, kLevelUpCoin, false, false);
            ItemMng::Ins().AddCnt(ItemId::Mtl_Wood, kLevelUpWood, false, false);
            break;
        case TtrId::Ttr_1_3: OpenBg(TtrDef::Ttr2()); break;
        case TtrId::Ttr_2_0:
            InfoWin::Ins().Close();
            ItemMng::Ins().AddCnt(ItemId::Mtl_Mgm, Def::GACHA_VAL, false, false);
            Top::Ins().UpdateBtn(true, true);
            break;
        case TtrId::Ttr_2_3: OpenBg(TtrDef::Ttr3()); break;
        default: break;
    }
}

void TutorialWin::OpenBg(std::vector<TutorialItem> pages) {
    SetViewList(std::move(pages));
    ResetPage();
    SwitchBg(true);
}

// Pages, panel and camera change together, so closing pages in the middle of the tutorial frees
// the camera while the window stays open for its markers.
void TutorialWin::SwitchBg(bool isOpen) {
    Bg.SetActive(isOpen);
    Ugui::SetActive(Win, "Pnl", isOpen);
    WinMng::Ins().HoldCamera(this, isOpen);
}

void TutorialWin::UpdatePageCont(const Node& page, const TutorialItem& item) {
    Ugui::SetImg(page, "Img", item.Img);
    Ugui::SetTxt(page, "Msg/Text", item.Msg);
    // The button is shown on the last page only, so the reader has to turn through the others
    // first.
    Ugui::SetActive(Bg, "CloseBtn", SlctPageNo() == MaxPageCnt());
}

// A completed tutorial leaves only help topics, whose window closes with them. Otherwise the
// current step chooses what follows, and not by number: Ttr_3_1 leads to Ttr_1_0. As Show(TtrId)
// refuses a smaller id, the enum has to rank Ttr_3_1 below Ttr_1_0.
void TutorialWin::ClosePages() {
    if (Progress().IsComp) return Close();
    SwitchBg(false);
    switch (Progress().Id) {
        case TtrId::Ttr_0_0: return Show(TtrId::Ttr_0_0);
        case TtrId::Ttr_0_7: return Show(TtrId::Ttr_3_0);
        case TtrId::Ttr_3_1: return Show(TtrId::Ttr_1_0);
        case TtrId::Ttr_1_3: return Show(TtrId::Ttr_2_0);
        case TtrId::Ttr_2_3: return AskForName();
        case TtrId::Ttr_End: return Complete();
        default: return;
    }
}

void TutorialWin::AskForName() {
    namePnl_.SetActive(true);
    // ClosePages has just hidden this panel along with the pages, so it is put back for the name.
    Ugui::SetActive(Win, "Pnl", true);
    Ugui::GetIf(namePnl_, "NameIf")->Focus();
    InfoWin::Ins().Close();
    GachaWin::Ins().Close();
}

void TutorialWin::TakeName() {
    IlMng::Ins().SetName(Ugui::GetIf(namePnl_, "NameIf")->Value());
    namePnl_.SetActive(false);
    OpenBg(TtrDef::Ttr4());
    // With this step set, closing the pages opened above takes ClosePages to Complete.
    Progress().SetId(TtrId::Ttr_End);
}

void TutorialWin::Complete() {
    Progress().Comp();
    Data::Ins().SaveTtr();
    GrantGifts();
    CloseAction();
    // Without network time the upload is skipped, and the tutorial still ends and is saved.
    if (TmMng::Ins().IsNetTime()) CmnMng::Ins().SetPlayerData();

    // None of these was saved while the tutorial ran. They share this frame's commit with its completion.
    Vm::Ins().SavePnl();
    ObjMng::Ins().SaveAll();
    IlMng::Ins().Save();
    BookMng::Ins().Save();
}

void TutorialWin::CloseAction() {
    Top::Ins().UpdateBtn(false, true);
    WinMng::Ins().HoldCamera(this, false);
    // The steps bring up ObjTr and Item one at a time. All three are shown here, so a player whom
    // Init sends straight to this method has them too.
    for (const auto button : {Tab::Types::ObjTr, Tab::Types::ObjGd, Tab::Types::Item})
        LayoutWin::Ins().ShowBtn(button);
    Close();
}

}  // namespace qm
