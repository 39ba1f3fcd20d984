#pragma once

#include <string>

#include "masterdata/ids/text_keys.hpp"

namespace qm {

/// The language manager (Lm): every text of the game, in the run's current language. A key without a text,
/// like any key before a language is set, gives the empty string and a line in the log.
struct Lm {
    static void SetJp();
    static void SetEn();
    /// Forgets the language.
    static void Init();

    static std::string Get(Lk lk);
    static std::string ObjName(ObjId id);
    static std::string ObjDesc(ObjId id);
    static std::string ItemName(ItemId id);
    static std::string ItemDesc(ItemId id);
    static std::string AbDesc(AbId id);
    static std::string AcvDesc(AcvId id);
    static std::string RcdDesc(RcdId id);
    static std::string QstDesc(QstId id);
    static std::string TtrDesc(TtrId id);
    static std::string HelpIconLcDesc(HelpIconId id);
    static std::string DrsName(DressId id);
    static std::string DrsDesc(DressId id);
};

}  // namespace qm
