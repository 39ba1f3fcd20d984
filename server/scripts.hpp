#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "server/address_limit.hpp"
#include "server/clock.hpp"
#include "server/form.hpp"
#include "server/limits.hpp"
#include "server/store.hpp"

namespace qm::server {

/// A request as the scripts see it.
struct Call {
    Form Fields;
    /// Who sent it; see `ClientKey`.
    std::string Client;
    Moment Now;
    /// Asked before a reply of up to so many bytes is made: false when the server has no room for it now.
    std::function<bool(std::size_t bytes)> HoldReply = [](std::size_t) { return true; };
};

/// The five scripts that the game calls, apart from HTTP. Each returns its reply or throws a `Refusal`, and
/// may be called from any thread. docs/server.md has the forms and the replies.
class Scripts {
public:
    explicit Scripts(const std::filesystem::path& database) : store_(database) {}

    /// vget.php
    [[nodiscard]] std::string GetTime(const Call& call);
    /// dupdate.php
    [[nodiscard]] std::string PutIsland(const Call& call);
    /// dget_v2.php
    [[nodiscard]] std::string ListIslands(const Call& call);
    /// backup_put.php
    [[nodiscard]] std::string PutBackup(const Call& call);
    /// backup_get.php
    [[nodiscard]] std::string GetBackup(const Call& call);

    /// True once nothing more can be written; see `DiskFailure`.
    [[nodiscard]] bool HasDiskFailed() const { return store_.HasDiskFailed(); }

private:
    Store store_;
    AddressLimit wrongCodes_{kWrongCodesPerAddressAndDay};
    AddressLimit newCodes_{kNewCodesPerAddressAndDay};
};

}  // namespace qm::server
