// The Dial's defaults: seconds routines the profile must not ask for, and the handed-over profile.
#include "core/dial.h"

#include <stdexcept>
#include <string>

namespace ziru {

namespace {

[[noreturn]] void missing(const char* what) {
    throw std::logic_error(std::string("the profile's seconds ask for ") + what + ", which this dial does not draw");
}

}  // namespace

void Dial::secondsBackground(const ClockState&, plat::Surface&) { missing("a seconds disc"); }

void Dial::greeting(const ClockState&, plat::Surface&) { missing("a midnight greeting"); }

void Dial::secondsFigure(const ClockState&, plat::Surface&, int16_t) { missing("a seconds figure"); }

const ModuleProfile& Dial::profile() const {
    if (prof_ == nullptr) throw std::logic_error("the dial draws without a profile");
    return *prof_;
}

}  // namespace ziru
