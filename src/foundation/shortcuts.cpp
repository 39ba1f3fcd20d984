/*
 * Forwards logging and the device time to the engine, and finds free ids.
 */
#include "foundation/shortcuts.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/run.hpp"

namespace qm::Sc {

void Log(std::string_view message) {
    Log::Write(message);
}

// With 1, 2 and 4 taken it gives 3; with none taken, 1.
int GetNewId(std::span<const int> taken) {
    int id = 1;
    while (std::ranges::find(taken, id) != taken.end()) ++id;
    return id;
}

DateTime Now() {
    return Run::Current().Host().Clock().DeviceNow();
}

}  // namespace qm::Sc
