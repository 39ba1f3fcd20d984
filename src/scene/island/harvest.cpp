/*
 * Collects balloons and taps birds as routines that spread the work over time. GetBalloon walks
 * the panels and leaves each ripe one to Take, which hides the balloon, grants the reward and
 * counts the tap for quests and records.
 */
#include "scene/island/harvest.hpp"

#include <algorithm>

#include "foundation/ui_lookup.hpp"
#include "masterdata/ids/bird_types.hpp"
#include "model/ability_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "scene/island/floating_message.hpp"
#include "scene/sound.hpp"

namespace qm {
namespace {

constexpr float kSecondsBetweenBirds = 0.1f;

}  // namespace

bool Harvest::HasBalloon(const std::vector<int>& pnlIds) const {
    return std::ranges::any_of(pnlIds, [this](int pnlId) { return HasBalloon(pnlId); });
}

bool Harvest::HasBalloon(int pnlId) const {
    const Node balloon = models_.BalloonOn(pnlId);
    return balloon && balloon.IsActive();
}

// The ids are taken by value, since the routine outlives the call.
Routine Harvest::GetBalloon(std::vector<int> pnlIds, float pauseSeconds, int panelsPerPause) const {
    int walked = 0;
    for (const int pnlId : pnlIds) {
        ++walked;
        if (!PnlMng::Ins().GetPnl(pnlId).HasBl()) continue;
        if (HasBalloon(pnlId)) Take(pnlId);
        // With panelsPerPause at 3, the fourth panel brings walked to 4 and pauses if it has an
        // object; if not, the count runs on to the next panel that has one.
        if (walked > panelsPerPause) {
            walked = 0;
            co_await Seconds(pauseSeconds);
        }
    }
}

void Harvest::Take(int pnlId) const {
    const Node balloon = models_.BalloonOn(pnlId);
    const Obj& tree = ObjMng::Ins().Get(PnlMng::Ins().GetPnl(pnlId).BlId);
    Au::Ins().PlaySeGetBalloon();
    // An inactive balloon is also the sign for TreeObj to start counting towards the next one.
    balloon.SetActive(false);

    const ItemData reward = AbMng::Ins().TapBalloon(ObjMng::Ins().GetBs(tree.BsId).Abs.front(), tree.Lv);
    if (reward.Id != ItemId::None) ShowItemMsg(reward.Id, reward.Cnt, balloon.Position());
    QstMng::Ins().AddVal(QstId::TapBalloon, 1);
    RcdMng::Ins().AddVal(RcdId::TapBalloon, 1, true);
}

Routine Harvest::TapBirds() {
    const std::vector<Node> birds = Ugui::GetTf("MonoObj").Children();
    for (const Node& bird : birds) {
        // The list was copied before the first pause, so a bird may have gone by its turn.
        if (!bird || bird.Name() == EnumName(BirdTypes::Movie)) continue;
        Ugui::GetEt(bird)->OnPointerDown({});
        co_await Seconds(kSecondsBetweenBirds);
    }
}

}  // namespace qm
