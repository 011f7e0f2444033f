// The program icon as the window shows it: the 64-pixel PNG of data/icons, built into the
// programs at build time so that no icon file is needed at run time.
#pragma once

#include <cstdint>
#include <span>

namespace plat {

std::span<const uint8_t> windowIconPng();

}  // namespace plat
