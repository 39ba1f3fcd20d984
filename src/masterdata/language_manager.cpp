/*
 * Keeps one table for each kind of text and answers every lookup from the table of that kind.
 * Choosing a language refills all the tables from that language's text object, and `Init` swaps
 * them for empty ones. The tables are shared by all callers through one singleton, so a language
 * must be set before the first lookup, and again after `Init`.
 */
#include "masterdata/language_manager.hpp"

#include "foundation/singleton.hpp"
#include "masterdata/texts/language_texts.hpp"

namespace qm {
namespace {

// Objects, items and dresses have two tables under the same key type, one for names and one for
// descriptions. A new kind of text needs a field here, a line in `SetLanguage` and a getter.
struct TextTables {
    Lc<Lk> lkLc;
    Lc<ObjId> objNameLc;
    Lc<ObjId> objDescLc;
    Lc<ItemId> itemNameLc;
    Lc<ItemId> itemDescLc;
    Lc<AbId> abDescLc;
    Lc<AcvId> acvDescLc;
    Lc<RcdId> rcdDescLc;
    Lc<QstId> qstDescLc;
    Lc<TtrId> ttrDescLc;
    Lc<HelpIconId> helpIconDescLc;
    Lc<DressId> drsNameLc;
    Lc<DressId> drsDescLc;
};

struct LanguageOfTheRun : Singleton<LanguageOfTheRun> {
    TextTables tables;
};

TextTables& Tables() {
    return LanguageOfTheRun::Ins().tables;
}

// Must set every table: one left out would keep the texts of the previous language after a switch,
// or stay empty if none was set.
void SetLanguage(const LanguageTexts& language) {
    TextTables& tables = Tables();
    tables.lkLc.SetDic(language.GetLkDic());
    tables.objNameLc.SetDic(language.GetObjNameDic());
    tables.objDescLc.SetDic(language.GetObjDescDic());
    tables.itemNameLc.SetDic(language.GetItemNameDic());
    tables.itemDescLc.SetDic(language.GetItemDescDic());
    tables.abDescLc.SetDic(language.GetAbDescDic());
    tables.acvDescLc.SetDic(language.GetAcvDescDic());
    tables.rcdDescLc.SetDic(language.GetRcdDescDic());
    tables.qstDescLc.SetDic(language.GetQstDescDic());
    tables.ttrDescLc.SetDic(language.GetTtrDescDic());
    tables.helpIconDescLc.SetDic(language.GetHelpIconDescDic());
    tables.drsNameLc.SetDic(language.GetDrsNameDic());
    tables.drsDescLc.SetDic(language.GetDrsDescDic());
}

}  // namespace

void Lm::SetJp() {
    // The text object is a temporary that ends with this statement, so nothing the tables keep may
    // point into it.
    SetLanguage(LcJp());
}

void Lm::SetEn() {
    SetLanguage(LcEn());
}

void Lm::Init() {
    Tables() = {};
}

// Returns a string of its own, so text fetched before a switch stays in the old language until it
// is fetched again.
std::string Lm::Get(Lk lk) {
    return Tables().lkLc.Get(lk);
}

std::string Lm::ObjName(ObjId id) {
    return Tables().objNameLc.Get(id);
}

std::string Lm::ObjDesc(ObjId id) {
    return Tables().objDescLc.Get(id);
}

std::string Lm::ItemName(ItemId id) {
    return Tables().itemNameLc.Get(id);
}

std::string Lm::ItemDesc(ItemId id) {
    return Tables().itemDescLc.Get(id);
}

// The placeholder is still in the returned text; filling in the value is left to the caller.
std::string Lm::AbDesc(AbId id) {
    return Tables().abDescLc.Get(id);
}

std::string Lm::AcvDesc(AcvId id) {
    return Tables().acvDescLc.Get(id);
}

std::string Lm::RcdDesc(RcdId id) {
    return Tables().rcdDescLc.Get(id);
}

std::string Lm::QstDesc(QstId id) {
    return Tables().qstDescLc.Get(id);
}

std::string Lm::TtrDesc(TtrId id) {
    return Tables().ttrDescLc.Get(id);
}

std::string Lm::HelpIconLcDesc(HelpIconId id) {
    return Tables().helpIconDescLc.Get(id);
}

std::string Lm::DrsName(DressId id) {
    return Tables().drsNameLc.Get(id);
}

std::string Lm::DrsDesc(DressId id) {
    return Tables().drsDescLc.Get(id);
}

}  // namespace qm
