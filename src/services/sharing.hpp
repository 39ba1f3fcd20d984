#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.hpp"
#include "foundation/singleton.hpp"

namespace qm {

enum class ShareResult { Success, NotAvailable, Error };

/// The share window (Sw): saves a screenshot in the data folder and hands it on. A desktop has no share
/// chooser, so the text goes to the clipboard and the picture to the system's viewer.
class Sw : public Singleton<Sw> {
public:
    using ResultAction = std::function<void(ShareResult)>;

    void ShareTw(std::string gameTitle, const std::string& msg, const std::string& url, ResultAction afterAc);
    void OnResult(ShareResult result) const;

private:
    Routine ShareFunc(std::string gameTitle, std::string text);

    ResultAction afterAc_;
};

}  // namespace qm
