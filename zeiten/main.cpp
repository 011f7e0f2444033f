// Zeiten: the clock module with the dial oriented to the Sun.
#include "core/frame.h"
#include "zeiten/times_dial.h"

int main() {
    ziru::TimesDial dial;
    return ziru::runClockModule(ziru::TIMES_PROFILE, dial);
}
