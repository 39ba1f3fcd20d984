#pragma once

#include <string>
#include <string_view>

#include "engine/core/interface.hpp"
#include "engine/scene/component.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// What an app-marketing service offers. A platform that has one provides it to the run; the desktop has
/// none, so its set-up never finishes and there is no key.
class MarketingService : public Interface {
public:
    [[nodiscard]] virtual std::string InquiryKey() const = 0;
    virtual void ShutDown() = 0;
};

/// Takes the marketing (Mkt) service's callbacks, on the scene object "MktInit".
class MktInit : public Behaviour {
public:
    [[nodiscard]] bool IsSuccess() const { return isSuccess_; }

    void OnSetUpFinished(bool isSuccess) { isSuccess_ = isSuccess; }
    static void OnPushParameter(std::string_view parameter);

protected:
    void Start() override { isSuccess_ = false; }

private:
    bool isSuccess_ = false;
};

/// The game's side of the marketing (Mkt) service.
class MktMng : public Singleton<MktMng> {
public:
    MktMng();

    [[nodiscard]] bool SuccessInit() const { return init_->IsSuccess(); }
    /// What identifies this player to support; empty until the service is set up.
    [[nodiscard]] std::string InquiryKey() const;
    static void Destroy();

private:
    Ref<MktInit> init_;
};

}  // namespace qm
