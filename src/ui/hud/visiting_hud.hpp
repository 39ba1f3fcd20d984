#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "foundation/singleton.hpp"
#include "masterdata/ids/obj_id.hpp"

namespace qm {

/// The HUD during a visit to another player's island.
class OtherTop : public Singleton<OtherTop> {
public:
    OtherTop();

    /// The texts are those of the list of islands.
    void Open(const std::string& name, const std::string& lv, const std::string& playTime);
    void Close();
    /// Describes something that stands on the visited island.
    void UpdateInfoPnl(ObjId id, int lv);
    void Localize();

private:
    Node top_;
    Node info_ = top_.Find("InfoPnl");
    std::string islandName_;
};

}  // namespace qm
