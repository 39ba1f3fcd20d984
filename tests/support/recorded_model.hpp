/*
 * Implements the listener that the rules report to by turning most calls into text lines, so that
 * a test can compare what was told and in which order. Volumes, bloom and the action behind a
 * question are kept as values instead, and a later call overwrites them. The queries answer from
 * fields that a test may set first, or with a constant.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "model/model_listener.hpp"

namespace qm {

/// Stands in for the screen, and writes down what the rules told it.
struct RecordedModel : ModelListener {
    /// One line for each call, in order.
    std::vector<std::string> calls;
    /// What Yes does in the last question.
    Action onYes;
    std::map<Channel, float> volumes;
    bool hasBloom = false;

    int unlockLevel = 0;
    // Matches no panel id, so each panel counts as open until a test names one here.
    int closedPanel = -1;

    void MaterialChanges(ItemId id, std::int64_t before, std::int64_t change, bool showChange) override {
        // With 10 before and a change of -3, the line reads "10 to 7" after the item's name.
        Note("{0} {1} to {2}{3}", EnumName(id), before, before + change, showChange ? " shown" : "");
    }
    void EnergyGained(std::int64_t amount, bool showAmount) override {
        Note("energy {0}{1}", amount, showAmount ? " shown" : "");
    }
    void IslandLevelRose() override { Note("level rose"); }
    void ShowLine(const std::string& text, float /*seconds*/) override { Note("line: {0}", text); }
    void ShowMessage(const std::string& text) override { Note("message: {0}", text); }
    // The action is stored, not run: nothing happens until the test calls `onYes` itself.
    void Ask(const std::string& /*question*/, Action yes) override {
        Note("question");
        onYes = std::move(yes);
    }
    void ShowDugGoods(int objId) override { Note("dug {0}", objId); }
    void ChooseGoods(ItemId pickaxe) override { Note("choose for {0}", EnumName(pickaxe)); }
    void OpenSoundTest() override { Note("sound test"); }
    void SetVolume(Channel channel, float volume) override { volumes[channel] = volume; }
    void SetBloom(bool isOn) override { hasBloom = isOn; }
    bool IsUnlockLevel(int islandLevel) override { return islandLevel == unlockLevel; }
    int CountOpenPanels() override { return 40; }
    bool IsPanelOpen(int pnlId) override { return pnlId != closedPanel; }
    void RestoreBegan() override { Note("restore began"); }
    void RestoreProgressed(const std::string& text) override { Note("progress: {0}", text); }

private:
    void Note(std::string_view pattern, const auto&... values) {
        calls.push_back(Format(pattern, values...));
    }
};

}  // namespace qm
