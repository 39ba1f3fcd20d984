/*
 * Holds all texts of one language in a separate dictionary for each kind of key and purpose. The
 * constructor fills them and the getters give read-only references, so lookups need no copying.
 */
#pragma once

#include "foundation/text_table.hpp"
#include "masterdata/ids/text_keys.hpp"

namespace qm {

/// The dictionaries (Dic) of one language. They are built once and never change.
class LanguageTexts {
public:
    // Names the text field that is read from each row; one instance holds only that column.
    enum class Column { English, Japanese };

    // Takes the dictionary type from Lc, so that the tables built here have the very type that Lc
    // declares for the key.
    template <class Key>
    using Dic = typename Lc<Key>::Dictionary;

    explicit LanguageTexts(Column column);

    // The references from these getters live as long as the object, which for LcEn and LcJp is
    // until the program ends.
    [[nodiscard]] const Dic<Lk>& GetLkDic() const { return lk_; }
    [[nodiscard]] const Dic<ObjId>& GetObjNameDic() const { return objName_; }
    // Lands and trees are present here with an empty text, so an empty result does not mean an
    // unknown id.
    [[nodiscard]] const Dic<ObjId>& GetObjDescDic() const { return objDesc_; }
    [[nodiscard]] const Dic<ItemId>& GetItemNameDic() const { return itemName_; }
    [[nodiscard]] const Dic<ItemId>& GetItemDescDic() const { return itemDesc_; }
    [[nodiscard]] const Dic<AbId>& GetAbDescDic() const { return abDesc_; }
    [[nodiscard]] const Dic<AcvId>& GetAcvDescDic() const { return acvDesc_; }
    [[nodiscard]] const Dic<RcdId>& GetRcdDescDic() const { return rcdDesc_; }
    [[nodiscard]] const Dic<QstId>& GetQstDescDic() const { return qstDesc_; }
    [[nodiscard]] const Dic<TtrId>& GetTtrDescDic() const { return ttrDesc_; }
    [[nodiscard]] const Dic<HelpIconId>& GetHelpIconDescDic() const { return helpIconDesc_; }
    [[nodiscard]] const Dic<DressId>& GetDrsNameDic() const { return drsName_; }
    [[nodiscard]] const Dic<DressId>& GetDrsDescDic() const { return drsDesc_; }

private:
    // Labels, messages, window texts and tutorial pages share this one dictionary, so an Lk key
    // must be unique across all four.
    Dic<Lk> lk_;
    Dic<ObjId> objName_;
    Dic<ObjId> objDesc_;
    Dic<ItemId> itemName_;
    Dic<ItemId> itemDesc_;
    Dic<AbId> abDesc_;
    Dic<AcvId> acvDesc_;
    Dic<RcdId> rcdDesc_;
    Dic<QstId> qstDesc_;
    Dic<TtrId> ttrDesc_;
    Dic<HelpIconId> helpIconDesc_;
    Dic<DressId> drsName_;
    Dic<DressId> drsDesc_;
};

const LanguageTexts& LcEn();
const LanguageTexts& LcJp();

}  // namespace qm
