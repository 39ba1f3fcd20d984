/*
 * Builds the window texts as rows of key, English and Japanese. Many of the literals are
 * templates: a number in braces marks where the argument of that index goes, and the rows are
 * returned with the marks still in them. The string_views point at literals, so they stay valid
 * after the returned vector is gone.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// Both languages of a row share one list of arguments, so an index must mean the same in both,
// wherever it stands in the sentence: in LwReplaceMsg, {0} is what stands there and {1} what would
// replace it. An index may repeat, as in LwPutMsg2, where a single 3 gives "3x3". The Japanese
// MailErrMsg is two adjacent literals that the compiler joins; a comma between them would break
// the row.
Rows<Lk> WindowTexts() {
    // clang-format off
    return {
        {Lk::LwComp, "OK", "完了"},
        {Lk::LwPutMsg, "Please select the place.", "配置する場所を選択してください。"},
        {Lk::LwPutMsg2, "※This heritage need {0}x{0}.", "※この遺産は{0}x{0}の同じ高さの土地が必要です。"},
        {Lk::LwReplaceMsg,
         "\"{0}\" is placed.\nChange to \"{1}\" ?",
         "「{0}」が配置されています。\n「{1}」に置き換えますか？"},
        {Lk::LwClctAllMsg,
         "Do you collect all the land, trees, heritage?",
         "土地や木、遺産を全て回収しますか？"},
        {Lk::IwMove, "Move", "移動"},
        {Lk::IwChange, "Change", "入替"},
        {Lk::IwDrctLeft, "Rotate-L", "左回転"},
        {Lk::IwDrctRight, "Rotate-R", "右回転"},
        {Lk::IwHeightUp, "Up", "上昇"},
        {Lk::IwHeightDown, "Down", "下降"},
        {Lk::IwMsgLvUp, "\"{0}\" is level up.(Lv {1})", "{0}がレベル{1}になりました。"},
        {Lk::OwIslandLv, "Island Lv : {0}", "島レベル : {0}"},
        {Lk::OwMsg,
         "Tap to button, can show other island.",
         "ボタンをタップすると、他の島に遊びに行けます。"},
        {Lk::SpwName, "{0} x{1}", "{0} {1}個"},
        {Lk::SpwNeedLv, "Island lv\nneed {0}", "島レベル\n{0}以上"},
        {Lk::SpwNeedItem, "Need items", "購入に必要なアイテム"},
        {Lk::SpwMaxCnt, "Sold\nout", "完売"},
        {Lk::BkwCnt, "[Total]:{0}", "[累計獲得数]:{0}"},
        {Lk::BkwCompVal, "Completion rate {0}%", "コンプリート率 {0}%"},
        {Lk::MailErrSub, "Error", "エラーについて"},
        {Lk::MailErrMsg,
         "\n\n\n\n\n---Please send as it is.---\n\n[PN]:{0}\n[BI]:{1}\n[EN]:{2}\n[EM]:{3}\n",
         "発生状況等、何か気づいた点がありましたら教えてください。\n\n\n\n\n---以下の内容は削除せず、"
         "そのまま送信して下さい---\n\n[PN]:{0}\n[BI]:{1}\n[EN]:{2}\n[EM]:{3}\n"},
        {Lk::QswNext, "Next quest by\n{0}", "次のお題まで\n{0}"},
        {Lk::QswCnt, "No.{0}", "{0}個目"},
        {Lk::GcwConfirmMsg,
         "Do you use {0} crystals and Dig {1} times?",
         "めぐみのかけらを{0}個使用して\n{1}回発掘しますか？"},
        {Lk::OawPellwickTtl, "Pellwick", "ぺるうぃっく ～もうひとつの小さな物語～"},
        {Lk::OawPellwickDesc,
         "Another small, unhurried game from the maker of Quillmere.",
         "「くいるめあ」の作者がおくる、もうひとつの小さなのんびりゲームです。"},
        {Lk::StwBgm, "BGM", "BGM"},
        {Lk::StwEs, "RAIN", "環境音"},
        {Lk::StwSe, "SE", "SE"},
        {Lk::StwHelpIc, "Show Icon exposition", "アイコン説明のショートカットを表示する"},
        {Lk::StwFast, "To lighten app", "軽量化"},
        {Lk::TwMainMsg, "#Quillmere", "孤島育成中 #くいるめあ"},
        {Lk::TwOtherMsg, "\"{0}\"'s island. #Quillmere", "「{0}」に来ました。 #くいるめあ"},
    };
    // clang-format on
}

}  // namespace qm::texts
