#pragma once

namespace httplib {
class Server;
}

namespace qm::server {

class Scripts;
struct Options;

/// Puts the scripts at the root of the HTTP server, and refuses everything else. The scripts and the options
/// must outlive the serving.
void RouteScripts(httplib::Server& http, Scripts& scripts, const Options& options);

}  // namespace qm::server
