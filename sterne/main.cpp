// Sterne: the clock module with the sky map that turns with the sidereal day.
#include "core/frame.h"
#include "sterne/stars_dial.h"

int main() {
    ziru::StarsDial dial;
    return ziru::runClockModule(ziru::STARS_PROFILE, dial);
}
