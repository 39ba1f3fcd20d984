/*
 * Pairs a start time with the local time at Init, and derives server time from the local seconds
 * elapsed since.
 */
#include "foundation/time_manager.hpp"

#include "engine/platform/platform.hpp"

namespace qm {

void TmMng::Init(bool isNetTime, DateTime startTime) {
    isNetTime_ = isNetTime;
    startTime_ = startTime;
    // ElapsedTime counts from here.
    startTimeLcl_ = LclNow();
}

DateTime TmMng::LclNow() const {
    return Run::Current().Host().Clock().LocalNow();
}

DateTime TmMng::NetNow() const {
    return isNetTime_ ? startTime_.AddSeconds(ElapsedTime()) : DateTime{};
}

}  // namespace qm
