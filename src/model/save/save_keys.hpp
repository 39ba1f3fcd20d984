#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The keys of the store. Each table has one, and so has each panel and each object, so that a change writes
/// only what changed.
struct SaveKeys {
    static constexpr std::string_view SAVE_PLAY_TIME = "SAVE_PLAY_TIME";
    static constexpr std::string_view SAVE_QST_RESET_TIME = "SAVE_QST_RESET_TIME";
    static constexpr std::string_view SAVE_QUIT_TIME = "SAVE_QUIT_TIME";
    static constexpr std::string_view SAVE_ISLAND = "SAVE_ISLAND";
    static constexpr std::string_view SAVE_SETTING = "SAVE_SETTING";
    static constexpr std::string_view SAVE_TUTORIAL = "SAVE_TUTORIAL";
    static constexpr std::string_view SAVE_BOOK_DIC = "SAVE_BOOK_DIC";
    static constexpr std::string_view SAVE_QUEST_DIC = "SAVE_QUEST_DIC";
    static constexpr std::string_view SAVE_ITEM_DIC = "SAVE_ITEM_DIC";
    static constexpr std::string_view SAVE_ITEM_TIME = "SAVE_ITEM_TIME";
    static constexpr std::string_view SAVE_ACV_DIC = "SAVE_ACV_DIC";
    static constexpr std::string_view SAVE_RCD_DIC = "SAVE_RCD_DIC";
    static constexpr std::string_view SAVE_SHOP_DIC = "SAVE_SHOP_DIC";
    static constexpr std::string_view SAVE_DVLP_DIC = "SAVE_DVLP_DIC";
    static constexpr std::string_view SAVE_TTR_DIC = "SAVE_TTR_DIC";
    static constexpr std::string_view SAVE_DRS_DIC = "SAVE_DRS_DIC";
    static constexpr std::string_view SAVE_PNL_LST = "SAVE_PNL_LST";
    /// By itself, the list of instance ids.
    static constexpr std::string_view SAVE_OBJ_DIC = "SAVE_OBJ_DIC";

    [[nodiscard]] static std::string PanelKey(int pnlId) {
        return std::string{SAVE_PNL_LST} + std::to_string(pnlId);
    }
    [[nodiscard]] static std::string ObjectKey(int objId) {
        return std::string{SAVE_OBJ_DIC} + std::to_string(objId);
    }
};

}  // namespace qm
