/*
 * `Init` creates the service and a receiver node and connects them, and a result given to the
 * receiver goes on to the caller's action. Until then `Play` and `Destroy` do nothing.
 */
#include "services/rewarded_video.hpp"

#include <stdexcept>

#include "engine/core/action.hpp"
#include "engine/scene/world.hpp"

namespace qm {

void MovieRewardRcv::OnResult(std::span<const Value> values) const {
    const auto isTextOrAbsent = [values](std::size_t index) {
        // A text may be left out but not replaced: {3} and {3, "a"} pass, {3, 4} throws.
        return index >= values.size() || std::holds_alternative<std::string>(values[index]);
    };
    const int* status = values.empty() ? nullptr : std::get_if<int>(values.data());
    if (!status || !isTextOrAbsent(1) || !isTextOrAbsent(2)) {
        throw std::invalid_argument{"The video service sent a malformed result"};
    }
    CallIfSet(ac, static_cast<MovieStatus>(*status));
}

void MovieMng::Init(const Prefab& serviceTemplate, MovieRewardRcv::StatusAction onStatus) {
    World& world = Run::Current().GetWorld();
    const Node service = world.Instantiate(serviceTemplate);
    service.SetName("MovieService");
    service_ = service.Get<VideoService>();

    const Node receiver = world.Create("MovieRewardRcv");
    // The action is set before the service learns of the receiver, so even an immediate result
    // finds it.
    receiver.Add<MovieRewardRcv>()->ac = std::move(onStatus);
    service_->SetReceiver(receiver);
}

void MovieMng::Play() {
    if (service_) service_->Play();
}

void MovieMng::Destroy() {
    if (service_) service_->Release();
}

}  // namespace qm
