#pragma once

#include <cstdint>
#include <string>

#include "engine/core/picture.hpp"
#include "engine/scene/node.hpp"
#include "foundation/singleton.hpp"
#include "masterdata/ids/item_id.hpp"

namespace qm {

/// The HUD of the player's own island: counters, the island's level, message lines, the main buttons and
/// the camera's (Cmr). It stays transparent until `OpenFade`.
class Top : public Singleton<Top> {
public:
    Top();

    void OpenFade();
    void Open() { top_.SetActive(true); }
    void Close() { top_.SetActive(false); }
    /// Show and hide the main buttons.
    void OpenBtn() { btnList_.SetActive(true); }
    void CloseBtn() { btnList_.SetActive(false); }
    /// Whether the button list is out, which it is but while the island is laid out.
    [[nodiscard]] bool IsBtnOpen() const { return btnList_.IsActive(); }
    /// Decides which buttons there are, in the tutorial (Ttr) or after it.
    void UpdateBtn(bool isTtr, bool showGacha);
    void Localize();

    /// Counts a material (Mtl) from `val` to `val + add`. An item without a counter is ignored.
    void UpdateMtl(ItemId id, std::int64_t val, std::int64_t add, bool showAddVal);
    /// Shows the island's (Il) level after a gain of `addVal` energy.
    void UpdateIlInfo(std::int64_t addVal, bool showAddVal);

    /// A line that goes after `delTime` seconds or, for 0, stays until `DelTopMsg`.
    void AddTopMsg(float delTime, const std::string& msg, const Picture& picture = {});
    void DelTopMsg(const std::string& msg);
    /// Shows the time left of each running feather.
    void UpdateTopMsg();

private:
    void WireMainButtons();
    void WireCameraButtons();
    void SwitchView();
    void SwitchBalloons();

    Node top_;
    Node status_ = top_.Find("Status");
    Node msgSv_ = top_.Find("MsgSv");
    Node btnList_ = top_.Find("BtnList");
    Node cmrList_ = top_.Find("CmrList");
    Node mainButtons_ = btnList_.Find("Open");
    Node cameraButtons_ = cmrList_.Find("Open/BtnList");
    bool isCmrUp_ = false;
    bool isBalloonView_ = true;
};

}  // namespace qm
