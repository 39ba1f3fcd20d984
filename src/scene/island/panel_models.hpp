#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/prefab.hpp"
#include "masterdata/ids/obj_id.hpp"

namespace qm {

/// The panels' nodes, in groups that the island's level opens, and the models of what stands on them:
/// a panel holds its land (Ld), whose "Bu" holds the tree or goods (Bl).
class PanelModels {
public:
    using PanelAction = std::function<void(const Node& panel)>;

    PanelModels();

    /// The root of the groups.
    [[nodiscard]] const Node& Pnls() const { return root_; }
    /// The island levels at which the groups open.
    [[nodiscard]] const std::vector<int>& CanPutLvList() const { return unlockLevels_; }
    void UpdateCanPutPnlActive();
    /// How many panels outside the centre block are open at the island's level.
    [[nodiscard]] int GetCanPutPnlCnt() const;
    [[nodiscard]] bool IsOpen(int pnlId) const { return GetPnl(pnlId).Parent().IsActive(); }

    /// For the panels of the open groups, and of all groups.
    void DoAllPnl(const PanelAction& action) const;
    void DoAllPnl2(const PanelAction& action) const;

    [[nodiscard]] static int IdOf(const Node& panel);
    [[nodiscard]] const Node& GetPnl(int pnlId) const { return panels_.at(pnlId); }
    /// These are empty where there is no such model.
    [[nodiscard]] static Node GetPnlCld(const Node& node);
    [[nodiscard]] Node GetPnlLd(int pnlId) const { return GetPnlCld(GetPnl(pnlId)); }
    [[nodiscard]] Node GetPnlLdBl(int pnlId) const;
    [[nodiscard]] Node GetPnlBl(int pnlId) const { return GetPnlCld(GetPnlLdBl(pnlId)); }
    [[nodiscard]] Node GetCanPnl(int pnlId) const { return GetPnlLd(pnlId).Find("CanPnl"); }
    [[nodiscard]] Node BalloonOn(int pnlId) const;

    /// Builds all that stands on a panel. A failure is logged, and spoils no other panel.
    void SetPnlAll(int pnlId);
    /// Each makes its model as the panel's record has it: height, direction and level parts included.
    void SetLdObj(int pnlId);
    void SetBlObj(int pnlId);
    static void SetObj(int objId, const Node& parent);
    void DelBlObj(int pnlId);

    void SetLdHeight(int pnlId);
    void SetBlDrct(int pnlId);
    void UpdateBl(int pnlId);
    /// A bounce, and the parts of the new level.
    void LvUpBl(int pnlId);
    void Punch(int pnlId, float strength, float seconds, int vibrations);

    /// Hidden balloons are still there to collect. Trees made later follow the same switch.
    void SwSetActiveBalloon(bool isVisible);
    void SetBalloonRotate();

    [[nodiscard]] static Prefab ModelOf(ObjId kind, bool mayBeFestive);
    static void SetHeight(const Node& land, float height);
    static void SetDrct(const Node& model, float degrees);
    static void ShowLevelParts(const Node& model, int level);

private:
    void TintBalloon(int pnlId);

    Node root_;
    std::vector<Node> panels_;
    std::vector<int> unlockLevels_;
    bool areBalloonsVisible_ = true;
};

}  // namespace qm
