#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/action.hpp"
#include "foundation/singleton.hpp"
#include "masterdata/records/item_data.hpp"

namespace qm {

/// The window (Win) manager: message dialogs, the quit question, and the language of the whole interface.
/// Dialogs stack, and each answers once. Any action may be empty.
class WinMng : public Singleton<WinMng> {
public:
    enum class WinTypes { None, YesNo, Ok };
    /// Lines of materials (Mtl): a price or a reward.
    using MtlList = std::vector<ItemData2>;

    void SetWin(bool useAnim, WinTypes wt, const std::string& msg, const std::string& msg2,
                const std::optional<MtlList>& mtlList, Action yesAc, Action noAc, Action okAc);

    void OpenMsgOkWin(const std::string& msg, const std::string& msg2 = {}, bool useAnim = true,
                      Action okAction = {});
    void OpenMsgYnWin(const std::string& msg, const std::string& msg2, bool useAnim, Action yesAction,
                      Action noAction = {});
    /// Stays until the application ends.
    void OpenMsgNoBtnWin(const std::string& msg, const std::string& msg2, bool useAnim);
    void OpenMsgMtlYnWin(const std::string& msg, const std::string& msg2, const MtlList& mtlList,
                         bool useAnim, Action yesAction, Action noAction = {});
    void OpenMsgMtlOkWin(const std::string& msg, const std::string& msg2, const MtlList& mtlList,
                         bool useAnim, Action okAction = {});

    void OpenQuitWin();
    /// Stops the main loop, says that the game is saving, and quits a moment later.
    void QuitSoon(bool useAnim);

    /// Every window and both HUDs, which this makes if need be. Dialogs on screen keep their texts.
    void Localize();

    /// Camera gestures are off while anything holds them: a window that is shown, a rotate button that is
    /// held, a tutorial page. `Tmp::IsOpenWin` is true exactly while one does, so that closing one window
    /// does not free the camera under another.
    void HoldCamera(const void* holder, bool isHeld);

private:
    bool isOpenQuitWin_ = false;
    std::set<const void*> cameraHolders_;
};

}  // namespace qm
