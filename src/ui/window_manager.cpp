/*
 * Builds the message dialogs, asks the quit question and keeps the set of camera holders. The
 * OpenMsg functions all end in `SetWin`, which makes a fresh copy of "MsgWin", fills it and shares
 * one `Dialog` among the three button handlers, so that the first answer settles it. The quit
 * question takes the same path, and a yes leads on to a dialog without buttons and a delayed quit.
 */
#include "ui/window_manager.hpp"

#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"

namespace qm {
namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr float kQuitSeconds = 3;

/// One dialog on screen, shared by its three buttons.
struct Dialog {
    Node root;
    bool isAnimated;
    bool isAnswered = false;

    /// The action runs while the dialog is still shown, so one that it opens comes on top.
    void Answer(void (Au::*playSound)(), const Action& action) {
        // The buttons stay on screen while the closing tween runs, so a second tap in those 0.3
        // seconds has to be dropped here.
        if (isAnswered) return;
        (Au::Ins().*playSound)();
        CallIfSet(action);
        isAnswered = true;

        if (!isAnimated) return Ugui::DstGo(root);
        // The callback copies the node, so it does not depend on this `Dialog` still being there
        // when the tween ends.
        Tw::Scale(root.Find("Bg"), 0, kScaleSeconds, [root = root] { Ugui::DstGo(root); });
    }
};

void DrawLine(const Node& row, const ItemData2& line) {
    const auto [least, most] = line.Cnt;
    // A range of 0 to 0 hides the row. Otherwise 5 to 5 reads "5", and 2 to 5 reads "2 - 5".
    if (least == 0 && most == 0) return row.SetActive(false);

    const std::string first = Cvt::Long2CommaStr(least);
    Ugui::SetImg(row, "Img", Rs::LdItemImg(line.Id));
    Ugui::SetTxt(row, "Val/Text",
                 least == most ? first : Format("{0} - {1}", first, Cvt::Long2CommaStr(most)));
}

}  // namespace

void WinMng::SetWin(bool useAnim, WinTypes wt, const std::string& msg, const std::string& msg2,
                    const std::optional<MtlList>& mtlList, Action yesAc, Action noAc, Action okAc) {
    const auto dialog =
        std::make_shared<Dialog>(Dialog{Ugui::InstGo(Rs::Ld("MsgWin"), Tf::Ins().Canvas()), useAnim});
    const Node bg = dialog->root.Find("Bg");
    if (useAnim) {
        // Set to zero first, so that the dialog grows into view.
        bg.SetLocalScale(Vec3{0});
        Tw::Scale(bg, 1, kScaleSeconds);
    }

    Ugui::SetTxt(bg, "Msg/Text", msg);
    Ugui::SetTxt(bg, "Msg2/Text", msg2);
    // An empty string hides its block, so a caller with one message passes "" for the other.
    Ugui::SetActive(bg, "Msg", !msg.empty());
    Ugui::SetActive(bg, "Msg2", !msg2.empty());
    Ugui::SetActive(bg, "Mtl", mtlList.has_value());
    if (mtlList) FillChildren(bg.Find("Mtl"), *mtlList, DrawLine);

    // `None` matches neither line, which leaves both groups hidden, although all three buttons are
    // wired below whatever the type.
    Ugui::SetActive(bg, "Yn", wt == WinTypes::YesNo);
    Ugui::SetActive(bg, "Ok", wt == WinTypes::Ok);
    const auto setButton = [&](std::string_view path, Lk label, void (Au::*playSound)(), Action action) {
        SetLabels(bg.Find(path), {{"Text", label}});
        Ugui::SetBtnOnClk(
            bg, path, [dialog, playSound, action = std::move(action)] { dialog->Answer(playSound, action); });
    };
    setButton("Yn/YesBtn", Lk::Yes, &Au::PlaySeBtn, std::move(yesAc));
    setButton("Yn/NoBtn", Lk::No, &Au::PlaySeBackBtn, std::move(noAc));
    setButton("Ok/OkBtn", Lk::Ok, &Au::PlaySeBtn, std::move(okAc));
}

void WinMng::OpenMsgOkWin(const std::string& msg, const std::string& msg2, bool useAnim, Action okAction) {
    SetWin(useAnim, WinTypes::Ok, msg, msg2, {}, {}, {}, std::move(okAction));
}

void WinMng::OpenMsgYnWin(const std::string& msg, const std::string& msg2, bool useAnim, Action yesAction,
                          Action noAction) {
    SetWin(useAnim, WinTypes::YesNo, msg, msg2, {}, std::move(yesAction), std::move(noAction), {});
}

void WinMng::OpenMsgNoBtnWin(const std::string& msg, const std::string& msg2, bool useAnim) {
    SetWin(useAnim, WinTypes::None, msg, msg2, {}, {}, {}, {});
}

void WinMng::OpenMsgMtlYnWin(const std::string& msg, const std::string& msg2, const MtlList& mtlList,
                             bool useAnim, Action yesAction, Action noAction) {
    SetWin(useAnim, WinTypes::YesNo, msg, msg2, mtlList, std::move(yesAction), std::move(noAction), {});
}

void WinMng::OpenMsgMtlOkWin(const std::string& msg, const std::string& msg2, const MtlList& mtlList,
                             bool useAnim, Action okAction) {
    SetWin(useAnim, WinTypes::Ok, msg, msg2, mtlList, {}, {}, std::move(okAction));
}

void WinMng::OpenQuitWin() {
    // The first call sets the flag and goes on; later ones return here until a No clears it. After
    // a Yes it stays set, so the question cannot come up again while the quit is pending.
    if (std::exchange(isOpenQuitWin_, true)) return;
    OpenMsgYnWin(
        Lm::Get(Lk::MsgQuit), "", true, [this] { QuitSoon(true); }, [this] { isOpenQuitWin_ = false; });
}

void WinMng::QuitSoon(bool useAnim) {
    Tmp::Ins().IsBackup = true;
    OpenMsgNoBtnWin(Lm::Get(Lk::MsgQuit2), "", useAnim);
    Ic::Ins().Do(Ut::Quit, kQuitSeconds);
}

void WinMng::HoldCamera(const void* holder, bool isHeld) {
    if (isHeld) {
        // Being a set, it counts a holder once however often it asks, and erasing one that is not
        // in it does nothing. `Window::Close` relies on that, as it lets go even if the window was
        // not open.
        cameraHolders_.insert(holder);
    } else {
        cameraHolders_.erase(holder);
    }
    Tmp::Ins().IsOpenWin = !cameraHolders_.empty();
}

}  // namespace qm
