#pragma once

#include "foundation/time_stamp.hpp"
#include "masterdata/tables/development_table.hpp"

namespace qm {

/// One timed development (Dvlp): its level, and when work on the next one began.
struct Dvlp {
    DvlpId Id{};
    int Lv = 1;
    Tm StartTime{};

    [[nodiscard]] bool IsMaxLv() const { return Lv == DvlpDef::GetMaxLv(Id); }
    [[nodiscard]] bool GetIsDeveloping(bool isNetTime) const {
        return StartTime.Get(isNetTime) != DvlpDef::DEF_TIME;
    }
    /// When the work will be complete.
    [[nodiscard]] DateTime GetCmpTime(bool isNetTime) const {
        return StartTime.Get(isNetTime).AddSeconds(DvlpDef::DvlpBs().at(Id).NeedTimes.at(Lv));
    }

    void SetTime(bool isNetTime, DateTime netTime, DateTime lclTime) {
        StartTime.Set(isNetTime, netTime, lclTime);
    }
    void LvUp() {
        ++Lv;
        SetTime(false, DvlpDef::DEF_TIME, DvlpDef::DEF_TIME);
    }

    static void Stored(auto& self, auto member) {
        member("Id", self.Id);
        member("StartTime", self.StartTime);
        member("lv", self.Lv);
    }
};

}  // namespace qm
