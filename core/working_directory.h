// Whether a clock module was started in a working directory of the clock at all: it finds its
// files in the current directory, so a start from elsewhere is refused with directions.
#pragma once

#include <string>

namespace ziru {

// The message for standard error when the current directory holds neither the place list nor
// the settings file (a foreign directory, not a working directory before its first run); ""
// when the clock can start here.
std::string foreignDirectoryRefusal();

}  // namespace ziru
