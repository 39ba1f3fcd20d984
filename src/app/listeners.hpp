/*
 * Declares the one class that implements the listener interfaces of the model and the scene
 * together with the server's dialogs, so those layers can call upwards through an interface
 * without including windows or views. Most calls only tell something and return nothing. The few
 * with a result are questions whose answer the caller needs at once, such as whether layout mode
 * is on. The class declares no fields, so it holds no state between calls.
 */
#pragma once

#include "model/model_listener.hpp"
#include "scene/scene_listener.hpp"
#include "services/server_dialogs.hpp"

namespace qm {

/// Carries every call that points upward to the window, HUD, view or sound that it is meant for.
class Listeners : public ModelListener, public SceneListener, public ServerDialogs {
public:
    void MaterialChanges(ItemId id, std::int64_t before, std::int64_t change, bool showChange) override;
    void EnergyGained(std::int64_t amount, bool showAmount) override;
    void IslandLevelRose() override;
    void ShowLine(const std::string& text, float seconds) override;
    void ShowMessage(const std::string& text) override;
    // Returns nothing, so the caller has to put whatever depends on a yes into `onYes`.
    void Ask(const std::string& question, Action onYes) override;
    void ShowDugGoods(int objId) override;
    void ChooseGoods(ItemId pickaxe) override;
    void OpenSoundTest() override;
    void SetVolume(Channel channel, float volume) override;
    void SetBloom(bool isOn) override;
    bool IsUnlockLevel(int islandLevel) override;
    int CountOpenPanels() override;
    bool IsPanelOpen(int pnlId) override;
    void RestoreBegan() override;
    void RestoreProgressed(const std::string& text) override;

    bool IsLayoutMode() override;
    int PickedObject() override;
    void PickWasPlaced() override;
    void ShowInLayout(int objId) override;
    void HideInLayout() override;
    void OpenPanelInfo(int ldId, int blId) override;
    void ClosePanelInfo() override;
    void MoveEnded() override;
    void TutorialReached(TtrId step) override;
    void SetWaiting(bool isWaiting) override;
    void ShowVisitedObject(ObjId kind, int level) override;
    void VisitWasGivenUp() override;

    void ShowError(const std::string& text, Action onOk) override;
};

}  // namespace qm
