#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/def.hpp"
#include "model/counts.hpp"

namespace qm {

/// The island (Il) as a whole: its level, its name and the codes by which the server knows the player.
struct Il {
    /// Draws a new player number and backup code.
    Il();

    /// The player number.
    std::string GameId;
    std::string BackUpId;
    std::string Name;
    /// Launches so far.
    int PlayCnt = 0;
    int Lv = 1;
    /// Gathered within the current level.
    std::int64_t Energy = 0;
    /// Only carried for the server; no rule changes it.
    std::int64_t AllMgm = 0;
    bool IsOpenReviewMsg = false;
    /// The all-time records already hold what the island owned before there were any.
    bool IsCompRcdCalc = false;
    /// The players whose gift was taken since the last daily reset.
    std::vector<std::string> OtherIslandList;

    [[nodiscard]] bool IsMaxLv() const { return Lv >= Def::IL_MAX_LV; }
    /// The progress toward the next level, from 0 to 1.
    [[nodiscard]] float EnergyVal() const;
    [[nodiscard]] int GoOtherIslandCnt() const { return static_cast<int>(OtherIslandList.size()); }

    /// True when the island rose by at least one level.
    bool AddEnergy(std::int64_t amount);
    void SetName(std::string name) { Name = std::move(name); }
    void OpenedReviewMsg() { IsOpenReviewMsg = true; }
    void CompRcdCalc() { IsCompRcdCalc = true; }
    void GoOtherIsland(std::string playerId) { OtherIslandList.push_back(std::move(playerId)); }
    void ResetOtherIsland() { OtherIslandList.clear(); }
    void StartGame() { Count::Increment(PlayCnt); }

    static void Stored(auto& self, auto member) {
        member("GameId", self.GameId);
        member("BackUpId", self.BackUpId);
        member("Name", self.Name);
        member("PlayCnt", self.PlayCnt);
        member("IsOpenReviewMsg", self.IsOpenReviewMsg);
        member("IsCompRcdCalc", self.IsCompRcdCalc);
        member("OtherIslandList", self.OtherIslandList);
        member("lv", self.Lv);
        member("energy", self.Energy);
        member("allMgm", self.AllMgm);
    }
};

}  // namespace qm
