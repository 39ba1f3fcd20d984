#pragma once

#include <cstdint>
#include <string>

#include "engine/core/action.hpp"
#include "engine/core/interface.hpp"
#include "foundation/run.hpp"
#include "masterdata/ids/item_id.hpp"

namespace qm {

/// All that the rules show, play or ask of the screen. The application provides one to the run. Calls are
/// synchronous, and texts arrive in the player's language.
class ModelListener : public Interface {
public:
    enum class Channel { Music, Ambience, Effects };

    /// Throws std::logic_error when the run has none.
    [[nodiscard]] static ModelListener& Current() { return Run::Require<ModelListener>(); }

    /// Comes just before the count changes. `before + change` never overflows.
    virtual void MaterialChanges(ItemId id, std::int64_t before, std::int64_t change, bool showChange) = 0;
    virtual void EnergyGained(std::int64_t amount, bool showAmount) = 0;
    /// Once for a gain, however many levels it brought: the level-up sound is due, and so are any panels
    /// and buttons that open at the levels passed over.
    virtual void IslandLevelRose() = 0;

    /// A line on the HUD, without a picture.
    virtual void ShowLine(const std::string& text, float seconds) = 0;
    /// An animated dialog with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    /// An animated dialog with Yes and No.
    virtual void Ask(const std::string& question, Action onYes) = 0;

    /// A pickaxe has dug up the object with this instance id.
    virtual void ShowDugGoods(int objId) = 0;
    /// Lets the player pick a goods from the book for this pickaxe, which is not spent yet.
    virtual void ChooseGoods(ItemId pickaxe) = 0;
    virtual void OpenSoundTest() = 0;

    /// From 0 to 1.
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void SetBloom(bool isOn) = 0;

    /// Whether more panels open at exactly this island level.
    [[nodiscard]] virtual bool IsUnlockLevel(int islandLevel) = 0;
    /// How many panels outside the centre block can hold land at the island's level.
    [[nodiscard]] virtual int CountOpenPanels() = 0;
    [[nodiscard]] virtual bool IsPanelOpen(int pnlId) = 0;

    /// A backup has been accepted; the island and its weather should leave the screen.
    virtual void RestoreBegan() = 0;
    /// The text for the wait window.
    virtual void RestoreProgressed(const std::string& text) = 0;
};

}  // namespace qm
