// Writing the surface as a palette-indexed 16-colour PNG (snapshots, test pictures).
#pragma once

#include <string>

#include "platform/surface.h"

namespace plat {

// Writes the whole surface with PALETTE_RGB as its palette, 4 bits per pixel. False on any failure.
bool writePng(const Surface& s, const std::string& path);

}  // namespace plat
