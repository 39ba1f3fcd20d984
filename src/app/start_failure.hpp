#pragma once

#include <string>

namespace qm {

/// Tells the player that the main scene could not start, offers the support mail and then quits. Nothing
/// is saved from here on. It works before there is a language or a canvas.
void ReportStartFailure(const std::string& failure);

}  // namespace qm
