/*
 * Holds the English and Japanese dictionaries of LanguageTexts against the enums that key them,
 * then against the object table. A template walks the values of a key enum through one getter of
 * both languages, so a key added to an enum without its texts fails here until it is listed as an
 * exception. The last test starts from the defined objects instead and looks at what their names
 * and descriptions contain.
 */
#include "masterdata/texts/language_texts.hpp"

#include <set>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/format.hpp"
#include "masterdata/tables/object_table.hpp"

namespace qm {
namespace {

// The result is a set, so order and repetition in the text do not count: "{1} of {0}" and "{0},
// {0}, {1}" both give {0} and {1}. A placeholder with a format after its number, such as "{0:x}",
// is not found.
std::set<std::string_view> PlaceholdersIn(std::string_view text) {
    std::set<std::string_view> found;
    for (const std::string_view placeholder : {"{0}", "{1}", "{2}", "{3}"}) {
        if (text.find(placeholder) != std::string_view::npos) found.insert(placeholder);
    }
    return found;
}

/// Both languages have a text for every key but those `without`, and take the same arguments in it.
template <class Key>
void ExpectComplete(const std::unordered_map<Key, std::string_view>& (LanguageTexts::*getter)() const,
                    const std::set<Key>& without = {}) {
    const auto& english = (LcEn().*getter)();
    const auto& japanese = (LcJp().*getter)();
    for (const Key key : EnumValues<Key>()) {
        SCOPED_TRACE(EnumName(key));
        // Works both ways: an excepted key that has gained a text fails too. It has to be an
        // ASSERT, as at() below throws for an absent key.
        ASSERT_EQ(english.contains(key), !without.contains(key));
        ASSERT_EQ(japanese.contains(key), !without.contains(key));
        if (without.contains(key)) continue;
        EXPECT_EQ(PlaceholdersIn(english.at(key)), PlaceholdersIn(japanese.at(key)));
        EXPECT_NO_THROW(std::ignore = Format(english.at(key), 0, 1, 2, 3));
        EXPECT_NO_THROW(std::ignore = Format(japanese.at(key), 0, 1, 2, 3));
    }
}

TEST(LanguageTexts, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    using Texts = LanguageTexts;
    ExpectComplete(&Texts::GetLkDic, {Lk::NONE, Lk::LayoutCnt, Lk::Dvlp, Lk::MsgYoyaku, Lk::MailContactSub,
                                      Lk::MailContactMsg});
    ExpectComplete(&Texts::GetObjNameDic, {ObjId::None, ObjId::Tr_BigTree_Dead});
    ExpectComplete(&Texts::GetObjDescDic, {ObjId::None, ObjId::Tr_BigTree_Dead});
    ExpectComplete(&Texts::GetItemNameDic, {ItemId::None, ItemId::Mtl_Stone, ItemId::Mtl_Iron});
    ExpectComplete(&Texts::GetItemDescDic,
                   {ItemId::None, ItemId::Mtl_Energy, ItemId::Mtl_Coin, ItemId::Mtl_Wood, ItemId::Mtl_Stone,
                    ItemId::Mtl_Iron, ItemId::Mtl_Mgm});
    ExpectComplete(&Texts::GetAbDescDic);
    ExpectComplete(&Texts::GetAcvDescDic, {AcvId::LvUpTree, AcvId::LvUpGoods});
    ExpectComplete(&Texts::GetRcdDescDic);
    ExpectComplete(&Texts::GetQstDescDic);
    ExpectComplete(&Texts::GetTtrDescDic, {TtrId::Ttr_0_7, TtrId::Ttr_3_1, TtrId::Ttr_1_3, TtrId::Ttr_2_2,
                                           TtrId::Ttr_2_3, TtrId::Ttr_End});
    ExpectComplete(&Texts::GetHelpIconDescDic);
    ExpectComplete(&Texts::GetDrsNameDic, {DressId::Default});
    ExpectComplete(&Texts::GetDrsDescDic, {DressId::Default});
}

TEST(LanguageTexts, EveryObjectHasItsOwnNameAndOnlyGoodsADescription) {
    for (const LanguageTexts* language : {&LcEn(), &LcJp()}) {
        // With the empty text already taken, an empty name fails just as a duplicate does.
        std::set<std::string_view> taken{""};
        for (const auto& [id, object] : ObjDef::AllList()) {
            SCOPED_TRACE(EnumName(id));
            EXPECT_TRUE(taken.insert(language->GetObjNameDic().at(id)).second);
            // An equivalence: goods need a description, while lands and trees need an empty one
            // that is still present, as at() throws without it.
            EXPECT_EQ(language->GetObjDescDic().at(id).empty(), object->Type != ObjBs::Types::Goods);
        }
    }
}

}  // namespace
}  // namespace qm
