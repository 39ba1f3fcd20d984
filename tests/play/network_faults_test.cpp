/*
 * Plays the game against a local web server that fails in a chosen way, and checks that each
 * request ends in the right dialog with no waiting window left behind. BrokenServer picks the
 * failure by the first folder of the path, and Break points the world's detour at that folder, so
 * requests reach the real server until then. Every row of kFaults runs through both tests: one is
 * broken from the launch on, the other only after the list of islands has loaded.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "foundation/time_manager.hpp"
#include "masterdata/language_manager.hpp"
#include "play/online_world.hpp"

namespace qm {
namespace {

/// A web server that fails in the way that the folder of the address names.
class BrokenServer {
public:
    BrokenServer() {
        using httplib::Response;
        // Holds the request until the destructor releases it. The future is shared because several
        // requests may be waiting at once.
        Serve("TimeOut", [this](Response&) { released_.wait(); });
        Serve("ErrorStatus", [](Response& response) { response.status = 503; });
        // The length is given because the eighth byte is a NUL, where the text would otherwise
        // end.
        Serve("Garbage", [](Response& response) { response.body = std::string{"<html>#\0\xFF#,#", 12}; });
        Serve("CutOff", [](Response& response) {
            response.set_content_provider(1000, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              // Promises 1000 bytes, sends the beginning of what
                                              // looks like a success, and breaks off. The client
                                              // must go by the missing rest and not by the words.
                                              sink.os << "\uFEFFSUCCESS#SUCCESS#";
                                              return false;
                                          });
        });
        // As a captive portal does: whatever is asked, the answer is a redirect to its own page.
        Serve("Redirect", [this](Response& response) { response.set_redirect(Url("Portal"), 307); });
        Serve("Portal", [this](Response& response) {
            ++portalVisits_;
            // Looks like a good reply on purpose: a client that followed the redirect could take
            // it for success, so visits are counted as well. Status 307 keeps the method, so a
            // POST would arrive here as a POST.
            response.body = "#SUCCESS#1.0#2030-01-01 00:00:00";
        });
        // The port must be known before the thread starts, since Url needs it. The constructor
        // then waits until the server runs, so that no test asks too early.
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~BrokenServer() {
        // Comes before the stop, because a handler still waiting on the future would keep the
        // listener from finishing, and with it the join.
        release_.set_value();
        server_.stop();
    }

    [[nodiscard]] std::string Url(const std::string& fault) const {
        // Refused has no handler; its address uses port 1, where nothing is expected to listen.
        return "http://127.0.0.1:" + std::to_string(fault == "Refused" ? 1 : port_) + '/' + fault + '/';
    }

    [[nodiscard]] int PortalVisits() const { return portalVisits_; }

private:
    void Serve(const std::string& fault, const std::function<void(httplib::Response&)>& answer) {
        const auto handler = [answer](const httplib::Request&, httplib::Response& response) {
            answer(response);
        };
        // Registered for both methods, and for whatever script name follows the folder.
        server_.Get('/' + fault + "/.*", handler).Post('/' + fault + "/.*", handler);
    }

    std::promise<void> release_;
    // Taken from release_, so it must be declared after it.
    std::shared_future<void> released_ = release_.get_future();
    httplib::Server server_;
    int port_ = 0;
    std::atomic<int> portalVisits_ = 0;
    // Declared last, so it is destroyed and joined first, while the server and the other members
    // that its handlers use still exist.
    std::jthread listener_;
};

/// The dialog with which each request ends.
struct Fault {
    std::string name;
    Lk list;
    Lk save;
    Lk restore;
    // Empty means that the request ends without a dialog.
    std::optional<Lk> time;
};

constexpr Lk kNetwork = Lk::MsgCmnNetworkErr;
constexpr Lk kServer = Lk::MsgCmnServerErr;

// clang-format off
const std::array kFaults{
    Fault{"Refused",     kNetwork, kNetwork,           kNetwork,           kNetwork},
    Fault{"TimeOut",     kNetwork, kNetwork,           kNetwork,           kNetwork},
    Fault{"CutOff",      kNetwork, kNetwork,           kNetwork,           kNetwork},
    Fault{"ErrorStatus", kServer,  kServer,            kServer,            kServer},
    Fault{"Redirect",    kServer,  kServer,            kServer,            kServer},
    // A backup counts as stored only when the reply's status says so.
    Fault{"Garbage",     kServer,  kServer,            Lk::MsgBackupGetNg, std::nullopt},
};
// clang-format on

class NetworkFault : public testing::TestWithParam<Fault> {
protected:
    void Break() {
        world.detour = broken.Url(GetParam().name);
        // Only this fault has to wait for its limit, so only here is it short. The others keep the
        // usual patience, so that a slow machine does not turn their errors into a timeout.
        if (GetParam().name == "TimeOut") world.patience = std::chrono::milliseconds{30};
    }

    void ExpectToEndIn(Player& player, std::optional<Lk> dialog) {
        player.Wait(2);
        EXPECT_EQ(player.Message(), dialog ? Lm::Get(*dialog) : "");
        if (dialog) player.Ok();
        // Checked after the OK, so a second dialog queued behind the first would show.
        EXPECT_FALSE(player.Dialog());
        EXPECT_FALSE(player.Sees("Window/WaitWin"));
        EXPECT_EQ(broken.PortalVisits(), 0) << "a request followed a redirect";
    }

    BrokenServer broken;
    OnlineWorld world;
};

TEST_P(NetworkFault, AtLaunchLeavesAGameOnLocalTime) {
    Break();
    Player player{Traveller(), world.Options(false)};
    AskForBackup(player, "Q0123456789");
    ExpectToEndIn(player, GetParam().restore);
    player.Tap("Window/TtlWin/BackupPnl/Bg/Btn/CloseBtn");

    player.PressStart();
    player.Tap("Top/BtnList/Open/QuestBtn");
    player.Yes();
    ExpectToEndIn(player, GetParam().time);
    // Holds for each fault, even the one without a dialog: without the server's time the quests
    // stay shut.
    EXPECT_FALSE(player.Sees("Window/QstWin") || TmMng::Ins().IsNetTime());
}

TEST_P(NetworkFault, InPlayEndsInItsDialog) {
    // This player has been and gone before the second arrives, which gives the list an island to
    // show.
    Player{Traveller(), world.Options(false)}.Quit();
    Player player{Traveller(), world.Options()};
    TapInMenu(player, "OtherBtn");
    SitOutTheWait(player);
    // Only now, with the list loaded. A failed update must leave its first entry standing, whereas
    // a failed opening, further down, must not leave the window open.
    Break();

    player.Tap("Window/OtherWin/Bg/UpdateBtn");
    ExpectToEndIn(player, GetParam().list);
    EXPECT_TRUE(player.Find("Window/OtherWin/Bg/Page").Children().front().IsShown());

    player.Tap("Window/OtherWin/Bg/CloseBtn");
    TapInMenu(player, "OtherBtn");
    ExpectToEndIn(player, GetParam().list);
    EXPECT_FALSE(player.Sees("Window/OtherWin"));

    TapInMenu(player, "SetBackUpBtn");
    player.Yes();
    ExpectToEndIn(player, GetParam().save);
}

INSTANTIATE_TEST_SUITE_P(Each, NetworkFault, testing::ValuesIn(kFaults),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qm
