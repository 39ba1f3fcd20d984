/*
 * Turns the saved island into compressed JSON for other players, and such text back into panels.
 * Reading trusts nothing about the sender: size limits come first, then checks on each panel, then
 * the removal of unusable kinds, and last the links between panels.
 */
#include "model/save/visit_copy.hpp"

#include "foundation/json.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/save/save_checks.hpp"

namespace qm {
namespace {

// A real copy has about 80 KB and 8 members a panel.
constexpr std::size_t kLargestText = std::size_t{1} << 20;
constexpr int kMostMembers = 16 * Grid::kPanelCount;

ObjBs::Types TypeOf(int kind) {
    return ObjDef::Get(static_cast<ObjId>(kind)).Type;
}

/// What this version does not define is left out, since a newer one may have sent it.
void KeepKnownKinds(Pnl& panel) {
    // Land is settled first, so that an object whose land is dropped here fails the `HasLd` test
    // below and goes with it.
    if (TypeOf(panel.LdId) != ObjBs::Types::Land) panel.LdId = Pnl::kNone;
    const ObjBs::Types type = TypeOf(panel.BlId);
    if (panel.HasLd() && (type == ObjBs::Types::Tree || type == ObjBs::Types::Goods)) {
        Require(!panel.Group.empty(), "A visited object has no level");
        CheckLevel(static_cast<ObjId>(panel.BlId), panel.Group.front());
        panel.Group.resize(1);
    } else {
        panel.BlId = Pnl::kNone;
        panel.Group = {0};
    }
}

}  // namespace

std::vector<Pnl> MakeVisitCopy(const SaveTables& tables) {
    const auto kindOf = [&](int id) {
        return id == Pnl::kNone ? Pnl::kNone : static_cast<int>(tables.ObjDic.at(id).BsId);
    };
    std::vector<Pnl> copy = tables.PnlArray;
    for (Pnl& panel : copy) {
        // The level must be looked up while `BlId` is still an instance id; two lines on it
        // becomes a kind, which is no key of `ObjDic`.
        panel.Group = {panel.HasBl() ? tables.ObjDic.at(panel.BlId).Lv : 0};
        panel.LdId = kindOf(panel.LdId);
        panel.BlId = kindOf(panel.BlId);
    }
    return copy;
}

std::string PackVisitCopy(const std::vector<Pnl>& copy) {
    return Str::Compress(ToJsonText(copy));
}

std::vector<Pnl> ReadVisitCopy(int dataVersion, std::string_view packed) {
    const std::string text = Str::Unpack(packed, dataVersion, kLargestText);
    auto panels = FromJsonText<std::vector<Pnl>>(text, kMostMembers);
    Require(std::ssize(panels) >= Grid::kPanelCount, "The visit data lacks panels");
    panels.resize(Grid::kPanelCount);

    for (int id = 0; Pnl & panel : panels) {
        panel.Id = id++;
        CheckPanel(panel);
        KeepKnownKinds(panel);
    }
    // This needs a second pass: an owner may come later in the list, and its object may be dropped
    // by KeepKnownKinds.
    for (Pnl& panel : panels) {
        if (panel.HasBl() || !panels.at(panel.OwnerId()).HasBl()) panel.ClearPrntId();
    }
    return panels;
}

}  // namespace qm
