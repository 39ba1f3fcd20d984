#include "foundation/format.hpp"

namespace qm {

std::string FormatList(std::string_view pattern, fmt::format_args arguments) {
    // The texts write two digits as "00" where fmt wants "02".
    constexpr std::string_view kTwoDigits = ":00}";
    std::string translated{pattern};
    for (auto at = translated.find(kTwoDigits); at != std::string::npos;
         at = translated.find(kTwoDigits, at)) {
        translated.replace(at, kTwoDigits.size(), ":02}");
    }
    return fmt::vformat(translated, arguments);
}

}  // namespace qm
