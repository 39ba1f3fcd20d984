/*
 * Supplies the messages shown to the player, such as confirmations, results, errors and backup
 * notices, in both languages. They are gathered into the same dictionary as the labels, window
 * texts and tutorial pages, all keyed by Lk. The texts are templates: numbered placeholders stand
 * where names, counts or times go, and line breaks are set by hand for each language.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// Placeholders go by number, not position, so word order may differ: MsgGet has {1} before {0} in
// English and after it in Japanese, yet {0} is the item and {1} the count in both. With "Saw" and
// 2 it reads Get 2 "Saw" !. Both columns of a row must use the same numbers with the same meaning.
// MsgDelObj needs a third value, the crystals gained, which MsgDelObjLd lacks, so the two are not
// interchangeable. Limits such as 10 characters for a name or two backups a day are plain text and
// must be kept in step with the rules by hand.
Rows<Lk> Messages() {
    // clang-format off
    return {
        {Lk::MsgIlMaxLv,
         "Island is max lv !\nPlease wait for update.",
         "島レベルが最大になりました！\n\nアップデートで島レベルの上限や\n新しい遺産が開放されますので、"
         "お待ちください。"},
        {Lk::MsgQuit2, "Saving...", "終了処理中..."},
        {Lk::MsgQuit, "Quit App ?", "ゲームを終了しますか？"},
        {Lk::MsgGet, "Get {1} \"{0}\" !", "[{0}] を {1}個 獲得しました！"},
        {Lk::MsgGet2, "Get \"{0}\" !", "[{0}] を獲得しました！"},
        {Lk::MsgIlLvUp, "Island lv is {0} !", "島のレベルが{0}になりました！"},
        {Lk::MsgLdCntUp, "You can put {0} land.", "配置できる土地の数が{0}個に増えました。"},
        {Lk::MsgOpenNewFunk, "You can use \"{0}\".", "「{0}」利用できるようにをなりました。"},
        {Lk::MsgNothingObj, "Dosen't have {0}.", "{0}の所持数が0個になりました。"},
        {Lk::MsgLeaveBonus,
         "During the break, been got these.\n{0}",
         "放置している間に\n{0}を獲得しました。"},
        {Lk::MsgMoveObj, "Please select a location to move.", "移動する場所を選択してください。"},
        {Lk::MsgCollect, "Collect it ?", "回収してもよろしいですか？"},
        {Lk::MsgDelObjLd, "Recycle {1} \"{0}\".\n\nIs it OK?", "[{0}]を{1}個分解します。\nよろしいですか？"},
        {Lk::MsgDelObj,
         "Recycle {1} \"{0}\".\n(You can get {2} Crystals.)\n\nIs it OK?",
         "[{0}]を{1}個分解します。\n(めぐみのかけらを{2}個獲得できます。)\nよろしいですか？"},
        {Lk::MsgInputName,
         "Please input island name.\n(10 characters or less)",
         "島の名前を入力してください。\n(10文字以内)"},
        {Lk::MsgUsePickelToBook,
         "Use \"{0}\" and get \"{1}\" ?\n\n- Heritage effect(Lv{2}) -\n{3}",
         "[{0}] を使用して\n\"{1}\" を獲得しますか？\n\n- 遺産の効果(Lv{2}) -\n{3}"},
        {Lk::MsgItemRemainingTime, "{0} sec", "残り{0}秒"},
        {Lk::MsgCmnNetworkErr,
         "You are'nt connected to the network.\nPlease check the communication.",
         "ネットワークに接続されていません。\n通信環境を確認してください。"},
        {Lk::MsgCmnServerErr,
         "Communication failed.\nPlease wait a while and try again.",
         "通信に失敗しました。\n時間をおいてから再度お試しください。"},
        {Lk::MsgBalloonMovie,
         "If you see Ads movie, \na lot of balloons will appear.\n\nDo you watch Ads movie ?",
         "短い動画を視聴することで\n少しの間フキダシが早く出現します。\n\n動画を視聴しますか？"},
        {Lk::MsgIconMovie,
         "If you see Ads movie, \nyou can get these.",
         "短い動画を視聴することで\n下記のアイテムを獲得できます。"},
        {Lk::MsgBirdMovie,
         "If you see Ads movie, \na lot of bird come on.\n\nDo you watch Ads movie ?",
         "短い動画を視聴することで\n少しの間カモメがたくさん訪れます。\n\n動画を視聴しますか？"},
        {Lk::MsgMovieConfirm, "Do you see Ads movie ?", "動画を視聴しますか？"},
        {Lk::MsgMovieOk, "Succeeded in seeing the movie.", "動画の視聴が完了しました。"},
        {Lk::MsgMovieNg, "Failed in seeing the movie.", "動画の視聴に失敗しました。"},
        {Lk::MsgBirdMovieAfter, "{0} sec, a lot of birds come on.", "{0}秒間、たくさんカモメが訪れます。"},
        {Lk::MsgBalloonMovieAfter,
         "{0} sec, a lot of balloons will appear.",
         "{0}秒間、フキダシが早く出現します。"},
        {Lk::MsgGetItems, "Got these.", "上記のアイテム獲得しました。"},
        {Lk::MsgQstNotNet,
         "Doesn't connected to the network so can't use Quest .\nCheck the network connection?",
         "ネットワークに接続出来なかったため、掲示板を利用することが出来ません。\n"
         "ネットワークの接続を確認しますか？"},
        {Lk::MsgWt, "[{0}] [Weather :{1}] [{2}]", "[曜日:{0}] [天候:{1}] [時間帯:{2}]"},
        {Lk::MsgBackupSet, "Save data to server ?", "データをサーバーに保存しますか？"},
        {Lk::MsgBackupSetOk, "Save completed.", "サーバーにデータが保存されました。"},
        {Lk::MsgBackupIptCodeErr, "Input code is short.", "入力された引継コードが短いです。"},
        {Lk::MsgBackupGet,
         "Input backup code\nand put OK button.",
         "引継コードを入力して\nOKボタンを押してください。"},
        {Lk::MsgBackupGetOk,
         "Backup completed.\nApp quit to reflect data.",
         "バックアップが完了しました。\nデータ反映の為、ゲームを終了します。"},
        {Lk::MsgBackupGetLimit,
         "Can't get backup data.\n\n※Up to twice a day.\n※ Reset at twelve o'clock am(UTC + 9).",
         "バックアップの取得回数が上限に達した為、引継ぎが出来ません。\n\n※取得回数は1日2回です。\n"
         "※取得回数は毎日0時にリセットされます。"},
        {Lk::MsgBackupGetNg, "Don't find backup data.", "入力されたコードのデータが見つかりませんでした。"},
        {Lk::MsgBackupSaving,
         "{0} / {1}\n\n※Saving...\nDon't quit app.",
         "{0} / {1}\n\n※データ保護の為、アプリを終了しないでください"},
        {Lk::MsgReview,
         "Thank you for playing.\nIf this app is good, please to cheer for us with ★ 5 review.",
         "プレイしていただき、ありがとうございます。\n今後も無料でアプリを提供し続けるために、"
         "★5のレビューをしていただけると幸いです。"},
        {Lk::MsgError,
         "Sorry.\nProblem has occurred so can't start app.\n\nError NO:{0}\nCode:{1}\n\nif put ok button, "
         "mailer will start.",
         "ご不便をお掛けし、申し訳ございません。\n問題が発生したため、アプリを開始できません。\n\n"
         "エラー番号:{0}\nCODE:{1}\n\n「OK」ボタンを押すと、メーラーが立ち上がります。\n発生時の状況等、"
         "何か気づいた点がありましたら\nメールに記入していただき、送信して下ください。\n"
         "早期解決が出来るよう対応いたします。\n\n※メール画面を閉じた後、自動でアプリが終了します。"},
        {Lk::MsgFaildOther, "Failed to read data.", "他の島の読み込みに失敗しました。"},
    };
    // clang-format on
}

}  // namespace qm::texts
