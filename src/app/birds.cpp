/*
 * Sends seagulls over the island and pays for taps on them. Count adds frame time to three random
 * timers and SendDue turns their ticks into birds, so Count comes first in a frame. A bird flies
 * one of the fixed routes until it arrives or is tapped. A tapped Movie bird asks a question
 * instead of paying, and a yes starts a fever, in which TickFever sends extra birds.
 */
#include "app/birds.hpp"

#include <array>

#include "app/bonuses.hpp"
#include "engine/render/mesh.hpp"
#include "foundation/resources.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "masterdata/tables/bird_table.hpp"
#include "model/ability_manager.hpp"
#include "model/island_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "scene/island/floating_message.hpp"
#include "scene/sound.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

/// Route n leads from point n to the point opposite.
constexpr std::array kHeadings{135, 180, 225, 90, 270, 45, 0, 315};
constexpr Mm<float> kStartLift{-10, 0};
constexpr Mm<int> kFlightSeconds{45, 75};
// None of these is the Movie kind, so a tap on a fever bird pays at once and cannot offer another
// fever.
constexpr std::array kFeverBirds{BirdTypes::MovieCoin, BirdTypes::MovieEnergy, BirdTypes::MovieWood};
constexpr int kFeverBirdsASecond = 2;

// `choices` must not be empty, or the highest index would be -1. The result refers into `choices`,
// which must outlive it.
template <class Range>
const auto& AnyOf(const Range& choices) {
    return choices[Rnd::GetVal(0, static_cast<int>(choices.size()) - 1)];
}

void Tint(const Node& part, Color color) {
    if (const auto mesh = part.Get<Mesh>()) mesh->tint = color;
    for (const Node& child : part.Children()) Tint(child, color);
}

ItemId RewardOf(BirdTypes kind) {
    switch (kind) {
        case BirdTypes::Mgm: return ItemId::Mtl_Mgm;
        case BirdTypes::MovieCoin: return ItemId::Mtl_Coin;
        case BirdTypes::MovieWood: return ItemId::Mtl_Wood;
        default: return ItemId::Mtl_Energy;
    }
}

/// Pays a bird in this item, and says what it paid.
ItemData SetAnimalItemData(ItemId item, BirdTypes kind) {
    // The amount is looked up by the kind of bird, not by the item, although several kinds can pay
    // in the same item.
    const ItemData reward{item, AbMng::Ins().GetTapAnimalVal(kind)};
    AbMng::Pay(reward, false);
    return reward;
}

}  // namespace

Birds::Birds(Node flock) : flock_{std::move(flock)} {
    const Node points = Ugui::GetTf("Obj/BirdPo");
    const auto point = [&points](std::size_t number) {
        return points.Find(std::to_string(number)).Position();
    };
    // With eight headings, route 0 runs from point 0 to point 7 and route 7 runs back, so their
    // headings, 135 and 315, lie half a turn apart.
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        routes_.push_back({point(i), point(kHeadings.size() - 1 - i), kHeadings[i]});
    }
}

void Birds::Count(float seconds) {
    for (RandomTimer* timer : {&white_, &blue_, &movie_}) timer->counted += seconds;
}

void Birds::SendDue() {
    if (white_.Ticks()) Bird(BirdTypes::Energy);
    if (blue_.Ticks()) Bird(BirdTypes::Mgm);
    if (movie_.Ticks()) Bird(BirdTypes::Movie);
}

void Birds::TickFever() {
    if (feverSecondsLeft_ <= 0) return;
    --feverSecondsLeft_;
    for (int i = 0; i < kFeverBirdsASecond; ++i) Bird(AnyOf(kFeverBirds));
}

void Birds::Bird(BirdTypes kind) {
    if (!IlMng::Ins().OverLv(Def::BIRD_NEED_IL_LV)) return;
    const BirdInfo& route = AnyOf(routes_);
    const Node bird = Ugui::InstGo(Rs::Ld("Animal/Bird"), flock_);
    bird.SetPosition(route.StartPo + Vec3{0, Rnd::GetVal(kStartLift), 0});
    bird.SetRotation(FromEuler({0, route.Rotation, 0}));
    bird.SetName(Cvt::EnumToStr(kind));
    Tint(bird.Find("Model/Pivot"), BirdDef::GetColor(kind));

    const auto seconds = static_cast<float>(Rnd::GetVal(kFlightSeconds));
    Tw::Move(bird, route.EndPo, seconds, [bird] { bird.Destroy(); });
    // The handler keeps `this`, so the Birds must stay at its address as long as its birds can be
    // tapped.
    Ugui::SetEtEvnt(bird, PointerEventType::Down, [this, bird, kind](Vec2) { Tap(bird, kind); });
}

void Birds::Tap(const Node& bird, BirdTypes kind) {
    if (bird.IsDoomed()) return;  // It has been hit once in this frame already.
    Au::Ins().PlaySeGetBird();
    QstMng::Ins().AddVal(QstId::Animal, 1);
    RcdMng::Ins().AddVal(RcdId::TapBird, 1, true);
    bird.Destroy();

    if (kind == BirdTypes::Movie) {
        WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::MsgBirdMovie), "", true, [this] { MovieAcBird(); });
        return;
    }
    const ItemData reward = SetAnimalItemData(RewardOf(kind), kind);
    ShowItemMsg(reward.Id, reward.Cnt, bird.Position());
}

void Birds::MovieAcBird() {
    // Set, not added: a yes with 20 seconds left gives 60 again, not 80.
    feverSecondsLeft_ = kFeverSeconds;
    AnnounceFever(Lk::MsgBirdMovieAfter);
}

}  // namespace qm
