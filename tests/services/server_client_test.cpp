/*
 * Checks how the communication manager talks to the game server: which host it asks, what forms it
 * sends, which replies it accepts and when it calls back. The fixture launches the game with a
 * main and a fallback host, and Answer scripts their replies. It also stands in for the error
 * dialogs, so that dialog texts and callbacks land in the one list events, in the order they
 * happen. Requests and delayed calls advance only with the run's frames, so each test runs some
 * before it looks.
 */
#include "foundation/device.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/text_compression.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/version.hpp"
#include "model/island_manager.hpp"
#include "model/save/visit_copy.hpp"
#include "services/communication_manager.hpp"
#include "services/server_dialogs.hpp"
#include "support/loaded_game.hpp"
#include "support/log_recorder.hpp"

namespace qm {
namespace {

using namespace ::testing;
using enum HttpReply::Outcome;

class ServerClient : public LoadedGame, ServerDialogs {
protected:
    ServerClient() {
        run.Quit();
        run.Launch({"http://main/", "http://spare/"});
        Load();
        qm::Run::Provide<ServerDialogs>(*this);
    }

    // Forgets earlier requests, so a test counts just those made since. The script copies both
    // replies, which lets callers pass temporaries.
    void Answer(const HttpReply& main, const HttpReply& fallback = {}) {
        run.Host().Http().requests.clear();
        run.Host().Http().script = [=](const HttpRequest& request) {
            return request.url.starts_with("http://main/") ? main : fallback;
        };
    }

    const std::vector<HttpRequest>& Requests() { return run.Host().Http().requests; }
    Action Note(const std::string& event) {
        return [=, this] { events.push_back(event); };
    }
    ReplyAction NoteReply() {
        return [this](const std::string& reply) { events.push_back(reply); };
    }

    std::vector<std::string> events;
    // The OK action of the latest dialog; calling it stands for the player's press.
    Action pressOk;

private:
    void ShowError(const std::string& text, Action onOk) override {
        events.push_back(text);
        pressOk = std::move(onOk);
    }
};

TEST_F(ServerClient, TheFallbackIsAskedForTheTimeOnlyWhenTheMainHostFails) {
    const HttpReply time{Success, "#SUCCESS#2.0.0#2030-01-02 03:04:05"};
    // A reply that arrives settles the matter, even if it says failed or cannot be read; a network
    // failure or an error status sends the request on to the second host. The version 9.9.9 marks
    // the replies that must leave no trace.
    const struct {
        HttpReply main;
        std::size_t requests;
        bool isNetTime;
    } cases[] = {
        {{Success, "#FAILED#9.9.9#2030-01-02 03:04:05"}, 1, false},
        {time, 1, true},
        {{Success, "#SUCCESS#9.9.9"}, 1, false},
        {{NetworkFailure, ""}, 2, true},
        {{Success, "#SUCCESS#9.9.9#noon"}, 1, false},
        {{ErrorStatus, "500"}, 2, true},
    };
    for (const auto& [main, requests, isNetTime] : cases) {
        SCOPED_TRACE(main.text);
        Answer(main, time);
        CmnMng::Ins().GetTime(true, Note("server"), Note("local"));
        run.Frames(3);
        // Takes the events and leaves the list empty for the next case.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(isNetTime ? "server" : "local"));
        EXPECT_THAT(Requests(),
                    AllOf(SizeIs(requests), Each(FieldsAre(EndsWith("/vget.php"), Eq(std::nullopt)))));
        EXPECT_EQ(TmMng::Ins().IsNetTime(), isNetTime);
        EXPECT_NE(Tmp::Ins().NewestVer, "9.9.9");
    }
    EXPECT_EQ(Tmp::Ins().NewestVer, "2.0.0");
    EXPECT_EQ(TmMng::Ins().NetNow(), DateTime(2030, 1, 2, 3, 4, 5));
}

TEST_F(ServerClient, ALaunchThatNoServerAnswersSaysOnceWhichWereAsked) {
    const std::string told =
        "The game server at http://main/ did not answer, nor the one at http://spare/; playing on local time";
    const HttpReply time{Success, "#SUCCESS#2.0.0#2030-01-02 03:04:05"};
    const HttpReply unreachable{NetworkFailure, ""};
    // The line is due when both hosts fail and no dialog is wanted. A #FAILED# reply still counts
    // as an answer, and in the last case the dialog tells the player instead.
    const struct {
        HttpReply main;
        HttpReply fallback;
        bool showNgMsg;
        int lines;
    } cases[] = {
        {unreachable, unreachable, false, 1}, {{ErrorStatus, "500"}, {ErrorStatus, "502"}, false, 1},
        {unreachable, time, false, 0},        {{Success, "#FAILED#"}, unreachable, false, 0},
        {unreachable, unreachable, true, 0},
    };
    for (const auto& [main, fallback, showNgMsg, lines] : cases) {
        SCOPED_TRACE(main.text + " " + fallback.text);
        const LogRecorder log;
        Answer(main, fallback);
        CmnMng::Ins().GetTime(showNgMsg, {}, {});
        run.Frames(3);
        // Emptied before the call, so a later case cannot press the button of a dialog that is
        // gone.
        if (pressOk) std::exchange(pressOk, {})();
        EXPECT_EQ(std::ranges::count(log.lines, told), lines);
    }
}

TEST_F(ServerClient, AFailureWaitsForItsOneDialog) {
    // Starts on net time, so that the fall to local time is visible and can be seen to wait for
    // the OK.
    TmMng::Ins().InitNet({2030, 1, 1});
    CmnMng::Ins().GetTime(true, {}, Note("local"));
    run.Frames(3);
    EXPECT_TRUE(TmMng::Ins().IsNetTime());
    pressOk();
    EXPECT_FALSE(TmMng::Ins().IsNetTime());

    Answer({ErrorStatus, "500"});
    CmnMng::Ins().SetBackUp(true, NoteReply(), Note("network"), Note("server"));
    run.Wait(1.2);
    pressOk();
    // A failed upload of player data opens no dialog and goes straight to its callback; the call
    // after it has none and must fail quietly.
    CmnMng::Ins().SetPlayerData({}, Note("silent"));
    CmnMng::Ins().SetPlayerData();
    run.Frames(2);
    EXPECT_THAT(events, ElementsAre(Lm::Get(Lk::MsgCmnNetworkErr), "local", Lm::Get(Lk::MsgCmnServerErr),
                                    "server", "silent"));
}

TEST_F(ServerClient, TheFormsAreAsTheServerReadsThem) {
    const std::string player = IlMng::Ins().PlayerNo();
    const std::string version = std::to_string(Ver::IntVer());
    IlMng::Ins().SetName("Skerry");
    Give(ItemId::Mtl_Mgm, 7);
    Data::Ins().PlayTime = 3700;
    Answer({Success, "#SUCCESS"});

    CmnMng::Ins().SetBackUp(false, NoteReply(), {}, {});
    CmnMng::Ins().SetPlayerData(NoteReply());
    CmnMng::Ins().GetOtherIsland(false, NoteReply(), {});
    run.Wait(0.9);
    // The player data was fixed at the call and keeps the old name. The backup is gathered later,
    // between 0.9 and 1.2 seconds, and must hold the new one.
    IlMng::Ins().SetName("Renamed in time for the backup");
    run.Wait(0.3);

    // The version is sent twice, and the form keeps both fields and their order. The server
    // accepts a repeated field as long as the values agree.
    const HttpForm playerData{{"pid", player},       {"pname", "Skerry"},
                              {"lv", "1"},           {"fragment", "7"},
                              {"fragment_sum", "0"}, {"island", PackVisitCopy(MakeVisitCopy(Data::Ins()))},
                              {"version", version},  {"aid", UtAndroid::DevId()},
                              {"playtime", "3700"},  {"version", version}};
    const HttpForm backup{{"backupid", IlMng::Ins().BackUpId()},
                          {"pid", player},
                          {"data", Str::Compress(BackupToText(CollectBackup(Data::Ins())))},
                          {"version", version}};
    EXPECT_THAT(Requests(), ElementsAre(FieldsAre("http://main/dupdate.php", playerData),
                                        FieldsAre("http://main/dget_v2.php",
                                                  HttpForm{{"pid", player}, {"version", version}}),
                                        FieldsAre("http://main/backup_put.php", backup)));
    EXPECT_THAT(events, ElementsAre("#SUCCESS", "#SUCCESS", "#SUCCESS"));
}

TEST_F(ServerClient, ABackupIsStoredOnlyWhenTheReplySaysSo) {
    // The first word after the leading # must be exactly SUCCESS. A byte order mark before it or
    // another # after it does no harm, but a trailing space, small letters or a different first
    // word mean that nothing was stored.
    const struct {
        std::string reply;
        bool isStored;
    } cases[] = {
        {"#SUCCESS", true}, {"#SUCCESS#", true},       {"\uFEFF#SUCCESS", true}, {"", false},
        {"SUCCESS", false}, {"#FAILED", false},        {"#success", false},      {"#SUCCESS ", false},
        {"<html>#", false}, {"#LIMIT#SUCCESS", false},
    };
    for (const auto& [reply, isStored] : cases) {
        SCOPED_TRACE(reply);
        Answer({Success, reply});
        for (const bool showNgMsg : {true, false}) {
            CmnMng::Ins().SetBackUp(showNgMsg, NoteReply(), Note("network"), Note("server"));
            run.Wait(1.2);
            // With a dialog, its text comes alone at first; the callback follows once OK is
            // pressed.
            if (showNgMsg && !isStored) {
                EXPECT_THAT(std::exchange(events, {}), ElementsAre(Lm::Get(Lk::MsgCmnServerErr)));
                pressOk();
            }
            // The reply is handed on unchanged, with its byte order mark if it had one.
            EXPECT_THAT(std::exchange(events, {}), ElementsAre(isStored ? reply : "server"));
        }
    }
}

TEST_F(ServerClient, AFetchedBackupStaysOutOfTheLog) {
    const LogRecorder log;
    Answer({Success, "#SUCCESS#secret#30"});
    // The code goes out as typed, with its small letter and its space.
    CmnMng::Ins().GetBackUp("a123 456789", NoteReply(), {});
    run.Wait(1.2);
    EXPECT_THAT(Requests(),
                ElementsAre(FieldsAre("http://main/backup_get.php", HttpForm{{"backupid", "a123 456789"}})));
    EXPECT_THAT(events, ElementsAre("#SUCCESS#secret#30"));
    // The exact list shows that success is logged without the reply, which carries the player's
    // data.
    EXPECT_THAT(log.lines, ElementsAre("通信成功"));
}

}  // namespace
}  // namespace qm
