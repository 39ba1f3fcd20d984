#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// The island (Il) manager: the island's record, and what a gain of energy brings.
class IlMng : public Singleton<IlMng> {
public:
    /// Counts the launch.
    IlMng();
    void Init() {}

    [[nodiscard]] const std::string& PlayerNo() const { return island_.GameId; }
    [[nodiscard]] const std::string& BackUpId() const { return island_.BackUpId; }
    [[nodiscard]] const std::string& Name() const { return island_.Name; }
    [[nodiscard]] int PlayCnt() const { return island_.PlayCnt; }
    [[nodiscard]] std::int64_t Energy() const { return island_.Energy; }
    [[nodiscard]] int Lv() const { return island_.Lv; }
    [[nodiscard]] float EnergyVal() const { return island_.EnergyVal(); }
    [[nodiscard]] bool IsMaxLv() const { return island_.IsMaxLv(); }
    [[nodiscard]] std::int64_t AllMgm() const { return island_.AllMgm; }
    [[nodiscard]] bool IsOpenReviewMsg() const { return island_.IsOpenReviewMsg; }
    [[nodiscard]] const std::vector<std::string>& OtherIslandList() const { return island_.OtherIslandList; }
    [[nodiscard]] int GoOtherIslandCnt() const { return island_.GoOtherIslandCnt(); }
    [[nodiscard]] bool OverLv(int lv) const { return Lv() >= lv; }
    /// What the current level takes in all; at the highest, what the one before it took.
    [[nodiscard]] std::int64_t NeedEnergy() const;
    /// What is still missing to the next level.
    [[nodiscard]] std::int64_t AnotherEnergy() const { return IsMaxLv() ? 0 : NeedEnergy() - Energy(); }

    void SetName(std::string name);
    void OpenedReviewMsg();
    /// Notes that this player's gift was taken.
    void GoOtherIsland(std::string playerId);
    void ResetOtherIsland();
    /// Every gain of energy comes through here. Only the level at which it ends gives rewards.
    void AddEnergy(std::int64_t val, bool showInfo = true);
    /// Asks for a store review, if the player has played enough.
    void OpenReview();
    /// Does nothing during the tutorial.
    void Save();

private:
    void CelebrateLevel();

    Il& island_ = Data::Ins().Il;
};

}  // namespace qm
