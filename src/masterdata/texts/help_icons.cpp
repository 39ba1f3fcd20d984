/*
 * Supplies the help texts that explain the icon buttons, in both languages, keyed by HelpIconId.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// The balloon switch has two rows, one for each state: SwBalloon applies while balloons are shown,
// SwBalloonOff while they are hidden. Each tells the present state and what a tap will change, so
// swapping them would tell the player the opposite. Hidden balloons can still be collected, as the
// second row says.
Rows<HelpIconId> HelpIcons() {
    // clang-format off
    return {
        {HelpIconId::Camera,
         "Take a screenshot and can share this.",
         "スクリーンショットを撮ります。シェア出来るアプリを選択して、投稿することが出来ます。"},
        {HelpIconId::Rotation,
         "Island rotates when pressing this button.",
         "ボタンを押している間、島が回転し続けます。"},
        {HelpIconId::SwView,
         "Switch the viewpoint.",
         "通常の視点と俯瞰した視点を切り替えます。配置するときに俯瞰した視点にすると配置しやすいです。"},
        {HelpIconId::SwBalloon,
         "Balloon is shown. When tap this button, balloon is going to hide.",
         "フキダシ表示中です。タップすると、フキダシが非表示になります。"},
        {HelpIconId::SwBalloonOff,
         "Balloon is hidden.(But can get balloon.) When tap this button, balloon is going to show.",
         "フキダシ非表示中です(非表示中でも、フキダシは回収出来ます)。タップすると、フキダシが表示されます。"},
        {HelpIconId::GetAllBalloon,
         "Get all balloon and all bird.",
         "出現しているフキダシ・カモメを全て回収します。"},
    };
    // clang-format on
}

}  // namespace qm::texts
