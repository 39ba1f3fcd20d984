#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "engine/platform/curl_client.hpp"
#include "server/server.hpp"
#include "support/player.hpp"

namespace qm {

/// The real game server on loopback, for any number of players to reach over real HTTP. Its clock reads what
/// the asking player's machine does, plus `ahead`.
class OnlineWorld {
public:
    TimeSpan ahead{};
    /// While set, requests go to this base address instead of the server's, and give up after `patience`.
    std::string detour;
    std::chrono::milliseconds patience = HttpLimits{}.timeout;

    /// For a player of this world.
    [[nodiscard]] PlayerOptions Options(bool pressesStart = true) {
        const auto connect = [this](HeadlessPlatform& machine) {
            machine.Http().script = [this, &machine](const HttpRequest& request) {
                now_ = std::chrono::seconds{WholeSeconds(machine.Clock().now + ahead - DateTime{1970, 1, 1})};
                return Ask(request.url.substr(request.url.rfind('/') + 1), request.form);
            };
        };
        return {.machine = connect, .servers = {server_.Url(), server_.Url()}, .pressesStart = pressesStart};
    }

    HttpReply Ask(const std::string& script, std::optional<HttpForm> form) {
        return CurlClient{{.timeout = patience}}.Fetch(
            {(detour.empty() ? server_.Url() : detour) + script, std::move(form)});
    }

private:
    std::atomic<std::chrono::seconds> now_{};
    server::Server server_{{.Now = [this] { return server::Moment{std::chrono::sys_seconds{now_.load()}}; }}};
};

/// An island that may visit others, and whose player has read the pages about that.
inline SavedIsland Traveller() {
    return IslandAfterTutorial().WithLevel(30).With(
        [](SaveTables& save) { save.TtrDic[TtrNo::Ttr_Other] = true; });
}

/// Opens the menu, and taps one of its buttons.
inline void TapInMenu(Player& player, const std::string& button) {
    if (!player.Sees("Window/MenuWin")) player.Tap("Top/BtnList/Open/MenuBtn");
    player.Tap("Window/MenuWin/Bg/Page/" + button);
}

inline void SitOutTheWait(Player& player) {
    player.WaitUntil([&] { return !player.Sees("Window/WaitWin"); }, 120);
}

/// How often the player's machine has called one of the server's scripts.
inline auto CallsOf(Player& player, std::string_view script) {
    return std::ranges::count_if(player.Host().Http().requests, [script](const HttpRequest& request) {
        return request.url.ends_with(script);
    });
}

}  // namespace qm
