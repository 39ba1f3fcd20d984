/*
 * Binds the HUD to the "Top" node of the canvas and keeps its counters, level bar and message
 * lines current. The constructor makes it transparent, has the buttons wired and fills the
 * counters from the stored state; later changes come in through the update methods. Those that
 * animate a value stop the tween running on it before starting another. Message lines come in two
 * kinds: feather lines are permanent nodes that are shown or hidden, the rest are created and
 * destroyed on demand.
 */
#include "ui/hud/main_hud.hpp"

#include <algorithm>
#include <array>

#include "foundation/colors.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/counts.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"

namespace qm {
namespace {

constexpr float kCountSeconds = 1;
constexpr float kGainFadeSeconds = 1;
constexpr float kFeatherFlashSeconds = 1;
constexpr std::array kFeathers{ItemId::Bag_FeatherBlue, ItemId::Bag_FeatherBrown, ItemId::Bag_FeatherYellow};

// The name is also that of the counter's node below `status_`. An empty one marks an item without
// a counter, which `UpdateMtl` tests for.
std::string_view CounterName(ItemId id) {
    switch (id) {
        case ItemId::Mtl_Coin: return "Coin";
        case ItemId::Mtl_Wood: return "Wood";
        case ItemId::Mtl_Stone: return "Stone";
        case ItemId::Mtl_Iron: return "Iron";
        case ItemId::Mtl_Mgm: return "Mgm";
        default: return {};
    }
}

/// Fades a gain in and out beside its counter.
void ShowAddVal(const Node& counter, std::int64_t gain) {
    if (gain <= 0) return;
    const Ref<Text> label = Ugui::GetTxt(counter, "AddVal");
    label->text = Format("+{0}", Cvt::Long2CommaStr(gain));
    // The earlier fade is stopped first, or two tweens would drive the same alpha when gains
    // follow closely.
    Tw::Kill(*label);
    Tw::ToAlpha(*label, 1, kGainFadeSeconds, [label] { Tw::ToAlpha(*label, 0, kGainFadeSeconds); });
}

}  // namespace

// `top_` is declared first in the class because the other nodes are looked up through it while the
// members are initialised.
Top::Top() : top_{Tf::Ins().Canvas().Find("Top")} {
    Ugui::Gc<CanvasGroup>(top_)->alpha = 0;
    UpdateIlInfo(0, false);
    WireMainButtons();
    WireCameraButtons();
    for (const ItemId feather : kFeathers) {
        Tw::FlashGraphicColor(*Ugui::GetTxt(msgSv_.Find(EnumName(feather)), "Msg"), Clr::Clear2,
                              kFeatherFlashSeconds);
    }
    // Every counter starts from what is stored, or it would read 0 until its count next changes.
    for (const ItemId id :
         {ItemId::Mtl_Coin, ItemId::Mtl_Wood, ItemId::Mtl_Stone, ItemId::Mtl_Iron, ItemId::Mtl_Mgm}) {
        UpdateMtl(id, ItemMng::Ins().Get(id).Cnt, 0, false);
    }
}

void Top::UpdateMtl(ItemId id, std::int64_t val, std::int64_t add, bool showAddVal) {
    const std::string_view name = CounterName(id);
    if (name.empty()) return;
    const Node counter = status_.Find(name);
    Text& count = *Ugui::GetTxt(counter, "Val");
    Tw::Kill(count);  // A harvest brings dozens of changes a second, of which only the last one shows.
    Tw::CntUpText(count, val, val + add, kCountSeconds);
    if (showAddVal) ShowAddVal(counter, add);
}

void Top::UpdateIlInfo(std::int64_t addVal, bool showAddVal) {
    const IlMng& island = IlMng::Ins();
    const Node level = status_.Find("Lv");
    Slider& bar = *Ugui::GetSld(level, "Sld");
    Tw::Kill(bar);
    // Starts from where the bar stands, so stopping a tween halfway causes no jump.
    Tw::CntUpSliderVal(bar, bar.Value(), island.EnergyVal(), kCountSeconds);
    Ugui::SetTxt(level, "Text", Format(Lm::Get(Lk::LvVal), island.Lv()));

    Text& missing = *Ugui::GetTxt(level, "Val");
    Tw::Kill(missing);
    if (island.IsMaxLv()) {
        // At the top level there is no next level to count towards; the early return also leaves
        // out the gain label.
        missing.text = Lm::Get(Lk::LvMax);
        return;
    }
    // `AnotherEnergy` is already what remains after the gain, so the start is found by adding the
    // gain back: with 70 left after a gain of 30, the text runs from 100 down to 70.
    Tw::CntUpText(missing, Count::Add(island.AnotherEnergy(), addVal), island.AnotherEnergy(), kCountSeconds,
                  Lm::Get(Lk::Another));
    if (showAddVal) ShowAddVal(level, addVal);
}

void Top::AddTopMsg(float delTime, const std::string& msg, const Picture& picture) {
    const Node line = Ugui::InstGo(Rs::Ld(picture ? "TopMsg2" : "TopMsg"), msgSv_);
    // The plain line carries its text on its root node, while the one with a picture has separate
    // "Msg" and "Img" children.
    Ugui::SetTxt(picture ? line.Find("Msg") : line, msg);
    if (picture) Ugui::SetImg(line, "Img", picture);

    if (delTime == 0) {
        // The text becomes the node's name, which is the key `DelTopMsg` looks for, so the
        // deletion has to pass exactly the same text.
        line.SetName(msg);
    } else {
        Ic::Dest(line, delTime);
    }
}

void Top::DelTopMsg(const std::string& msg) {
    const std::vector<Node>& lines = msgSv_.Children();
    // A line can still be among the children after it was marked for destruction; skipping it lets
    // a second call reach the next line of the same text. Each call removes one line at most, and
    // none if nothing matches.
    const auto line =
        std::ranges::find_if(lines, [&](const Node& node) { return node.Name() == msg && !node.IsDoomed(); });
    if (line != lines.end()) Ugui::DstGo(*line);
}

void Top::UpdateTopMsg() {
    for (const ItemId feather : kFeathers) {
        const Node line = msgSv_.Find(EnumName(feather));
        // Looked up with `at`, so the dictionary needs an entry for each feather, running or not.
        const std::int64_t secondsLeft = ItemMng::Ins().TimeDic().at(feather);
        line.SetActive(secondsLeft > 0);
        Ugui::SetTxt(line, "Msg", Format(Lm::Get(Lk::MsgItemRemainingTime), secondsLeft));
    }
}

}  // namespace qm
