// The Weather module's profile: its frame rules, dialog and table texts, timer style and dial data.
#pragma once

#include "core/module_profile.h"

namespace ziru {

extern const ZodiacBoundaries WEATHER_ZODIAC;
extern const ModuleProfile WEATHER_PROFILE;

}  // namespace ziru
