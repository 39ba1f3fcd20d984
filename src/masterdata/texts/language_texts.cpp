/*
 * Turns the two-language text tables into dictionaries for a single language. The constructor
 * picks one column and runs every table through Gather, and LcEn and LcJp each keep one finished
 * instance for the rest of the program.
 */
#include "masterdata/texts/language_texts.hpp"

#include <initializer_list>

#include "masterdata/texts/text_rows.hpp"

namespace qm {
namespace {

// Key is deduced from the tables, so all tables in one call must share a key type. Keep ids unique
// across them: what happens to a repeated one is left to the dictionary's emplace.
template <class Key>
LanguageTexts::Dic<Key> Gather(LanguageTexts::Column column, std::initializer_list<texts::Rows<Key>> tables) {
    LanguageTexts::Dic<Key> dictionary;
    for (const auto& table : tables) {
        for (const auto& [key, english, japanese] : table) {
            dictionary.emplace(key, column == LanguageTexts::Column::English ? english : japanese);
        }
    }
    return dictionary;
}

/// Lands and trees have no description, yet asking for one is no mistake: they get an empty text.
texts::Rows<ObjId> WithoutTexts(texts::Rows<ObjId> rows) {
    // The rows are a copy taken by value, so the names themselves stay intact. The keys are kept
    // and only the texts emptied, which is what lets a lookup find an entry.
    for (auto& row : rows) row.english = row.japanese = {};
    return rows;
}

}  // namespace

// A new text table takes effect only once it is listed here. Those with the same key type and
// purpose go into one Gather call, as the four Lk tables do.
LanguageTexts::LanguageTexts(Column column)
    : lk_{Gather(column, {texts::Labels(), texts::Messages(), texts::WindowTexts(), texts::TutorialPages()})},
      objName_{Gather(column, {texts::LandAndTreeNames(), texts::GoodsNames()})},
      objDesc_{Gather(column, {WithoutTexts(texts::LandAndTreeNames()), texts::GoodsDescriptions()})},
      itemName_{Gather(column, {texts::ItemNames()})},
      itemDesc_{Gather(column, {texts::ItemDescriptions()})},
      abDesc_{Gather(column, {texts::Abilities()})},
      acvDesc_{Gather(column, {texts::Achievements()})},
      rcdDesc_{Gather(column, {texts::Records()})},
      qstDesc_{Gather(column, {texts::Quests()})},
      ttrDesc_{Gather(column, {texts::TutorialSteps()})},
      helpIconDesc_{Gather(column, {texts::HelpIcons()})},
      drsName_{Gather(column, {texts::DressNames()})},
      drsDesc_{Gather(column, {texts::DressDescriptions()})} {}

const LanguageTexts& LcEn() {
    // Built on the first call, so a language nobody asks for costs nothing.
    static const LanguageTexts english{LanguageTexts::Column::English};
    return english;
}

const LanguageTexts& LcJp() {
    static const LanguageTexts japanese{LanguageTexts::Column::Japanese};
    return japanese;
}

}  // namespace qm
