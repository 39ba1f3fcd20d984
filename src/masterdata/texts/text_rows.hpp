#pragma once

#include <string_view>
#include <vector>

#include "masterdata/ids/text_keys.hpp"

/// The game's texts. A row holds both languages, so that neither can lack a key that the other has. {0} to
/// {3} are filled in by whoever shows the text.
namespace qm::texts {

template <class Key>
struct Row {
    Key key;
    std::string_view english;
    std::string_view japanese;
};

template <class Key>
using Rows = std::vector<Row<Key>>;

Rows<Lk> Labels();
Rows<Lk> Messages();
Rows<Lk> WindowTexts();
Rows<Lk> TutorialPages();
Rows<TtrId> TutorialSteps();

Rows<ObjId> LandAndTreeNames();
Rows<ObjId> GoodsNames();
Rows<ObjId> GoodsDescriptions();
Rows<DressId> DressNames();
Rows<DressId> DressDescriptions();
Rows<ItemId> ItemNames();
Rows<ItemId> ItemDescriptions();
Rows<AbId> Abilities();

Rows<AcvId> Achievements();
Rows<RcdId> Records();
Rows<QstId> Quests();
Rows<HelpIconId> HelpIcons();

}  // namespace qm::texts
