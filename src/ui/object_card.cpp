/*
 * Fills a card for one kind of object; the kind decides only which lines are visible, as the texts
 * are written in either case.
 */
#include "ui/object_card.hpp"

#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {

void ShowObjectCard(const Node& card, const ObjBs& kind, std::string_view name, std::string_view effect) {
    const bool isLand = kind.Type == ObjBs::Types::Land;
    card.SetActive(true);
    Ugui::SetActive(card, "LdCnt", !isLand);
    Ugui::SetActive(card, "Ab", !isLand);
    Ugui::SetTxt(card, "Name/Text", name);
    // `{1}` is used twice: a `PnlCnt` of 2 gives "2x2" after the label.
    Ugui::SetTxt(card, "LdCnt/Text", Format("[{0}]:{1}x{1}", Lm::Get(Lk::NeedLdCnt), kind.PnlCnt));
    Ugui::SetTxt(card, "Ab/Text", effect);
}

}  // namespace qm
