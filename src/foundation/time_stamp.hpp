#pragma once

#include "engine/core/date_time.hpp"

namespace qm {

/// A time: one moment stamped on both the server's clock and the local one, so that a later reading can be
/// compared with it on the same clock.
class Tm {
public:
    void Set(bool isNetTime, DateTime netTime, DateTime lclTime) {
        isNetTime_ = isNetTime;
        netTime_ = netTime;
        lclTime_ = lclTime;
    }

    [[nodiscard]] DateTime Get(bool isNetTime) const { return isNetTime ? netTime_ : lclTime_; }
    /// Whether the game ran on server time when the moment was taken.
    [[nodiscard]] bool IsNetTime() const { return isNetTime_; }

    static void Stored(auto& self, auto member) {
        member("netTime", self.netTime_);
        member("lclTime", self.lclTime_);
        member("IsNetTime", self.isNetTime_);
    }

private:
    bool isNetTime_ = false;
    DateTime netTime_;
    DateTime lclTime_;
};

}  // namespace qm
