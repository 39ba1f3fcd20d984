#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/singleton.hpp"

namespace qm {

enum class MovieStatus { NotPrepared, Prepared, Started, Finished, Failed, Closed };

/// What a rewarded-video service offers. This is its desktop form, which never has a video; a platform that
/// has one derives from it.
class VideoService : public Component {
public:
    /// Playback results are to go to the MovieRewardRcv on this node.
    virtual void SetReceiver(const Node& /*receiver*/) {}
    [[nodiscard]] virtual bool IsPrepared() const { return false; }
    virtual void Play() {}
    virtual void Release() {}
};

/// The receiver (Rcv) of the video service's playback results.
class MovieRewardRcv : public Component {
public:
    using StatusAction = std::function<void(MovieStatus)>;
    using Value = std::variant<int, std::string>;

    StatusAction ac;

    void SetCallbackAction(StatusAction action) { ac = std::move(action); }
    /// The status, then up to two texts. Throws std::invalid_argument for anything else.
    void OnResult(std::span<const Value> values) const;
};

/// The game's side of the rewarded-video service. Before `Init` there is never a video.
class MovieMng : public Singleton<MovieMng> {
public:
    /// The template's root carries a VideoService.
    void Init(const Prefab& serviceTemplate, MovieRewardRcv::StatusAction onStatus);
    [[nodiscard]] bool CanPlayMovie() const { return service_ && service_->IsPrepared(); }
    void Play();
    void Destroy();

private:
    Ref<VideoService> service_;
};

}  // namespace qm
