/*
 * Looks the marketing service up in the run at each use, so a run without one gives an empty key
 * and has nothing to shut down.
 */
#include "services/marketing.hpp"

#include "engine/core/log.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm {

void MktInit::OnPushParameter(std::string_view parameter) {
    Log::Write("OnPushParameter:" + std::string{parameter});
}

MktMng::MktMng() : init_{Ugui::Gc<MktInit>("MktInit")} {}

std::string MktMng::InquiryKey() const {
    const auto* service = Run::Find<MarketingService>();
    return service && SuccessInit() ? service->InquiryKey() : "";
}

void MktMng::Destroy() {
    if (auto* service = Run::Find<MarketingService>()) service->ShutDown();
}

}  // namespace qm
