#pragma once

#include <string_view>
#include <vector>

#include "foundation/singleton.hpp"
#include "model/data.hpp"
#include "model/grid.hpp"

namespace qm {

/// The panel (Pnl) manager: what may stand where on the grid, and every change of a panel, each saved at
/// once. A reference to a panel lasts for the run.
class PnlMng : public Singleton<PnlMng> {
public:
    static constexpr int MinHeight = Grid::kLowestHeight;
    static constexpr int MaxHeight = Grid::kHighestHeight;

    PnlMng();
    void Init() {}

    [[nodiscard]] const std::vector<Pnl>& PnlArray() const { return panels_; }
    [[nodiscard]] const std::vector<int>& PnlIdArray() const { return ids_; }
    [[nodiscard]] const Pnl& GetPnl(int id) const { return panels_.at(id); }
    /// The panel whose id the name spells; panel 0 when it is no number.
    [[nodiscard]] const Pnl& GetPnl(std::string_view name) const;
    /// How many panels have land.
    [[nodiscard]] int LdCnt() const;

    [[nodiscard]] std::vector<int> GetAroundPnlIds(int id, int cnt) const { return Grid::Covered(id, cnt); }
    [[nodiscard]] std::vector<int> GetAroundPnlIds2(int id) const { return Grid::Neighbourhood(id); }
    [[nodiscard]] bool CanPut(int pnlId, int pnlCnt) const { return Grid::Fits(pnlId, pnlCnt); }
    /// Whether the whole footprint is open and without land, or else part of that of `movePnl`.
    [[nodiscard]] bool CanMoveLd(int pnlId, int pnlCnt, const Pnl* movePnl) const;
    [[nodiscard]] bool CanPutLd(int pnlId, int pnlCnt) const { return CanMoveLd(pnlId, pnlCnt, nullptr); }

    void SetLdId(int id, int objId);
    /// Anchors an object whose footprint has the side `pnlCnt`; 0 leaves the footprint as it is.
    void SetBlId(int id, int objId, int pnlCnt);
    void SetHeight(int id, int height);
    void SetLdDirct(int id, Drcts drct);
    void SetBuDirct(int id, Drcts drct);
    /// One step, for the whole footprint.
    void UpHeight(int id, bool isUp);
    /// Turns the land or the object by one step. Changes are always saved, whatever `isSave` says.
    void Rotate(int id, bool isLd, bool isRight, bool isSave = true);
    void RotateBu(int id, bool isRight, bool isSave = true) { Rotate(id, false, isRight, isSave); }

    /// Takes the object off and frees its footprint; the land stays.
    void CollectBl(int id);
    /// Empties this one panel.
    void CollectLd(int id, bool isSave = true);
    /// Frees the footprint and empties the panel.
    void CollectAll(int id, bool isSave = true);
    /// Moves all that one panel holds.
    void SetAll(int sourceId, int destinationId);
    /// Moves a whole footprint, lands included, to one that does not overlap it.
    void Move(int sourceId, int destinationId);

    /// Does nothing during the tutorial.
    void Save(int id);

private:
    void SetParent(const std::vector<int>& group, int anchor);

    std::vector<Pnl>& panels_ = Data::Ins().PnlArray;
    std::vector<int> ids_;
};

}  // namespace qm
