// Sterne: the clock module with the sky map that turns with the sidereal day.
#include "core/frame.h"
#include "platform/program_main.h"
#include "sterne/stars_dial.h"
#include "sterne/stars_profile.h"

int main() {
    return plat::runProgram([](plat::Pc& pc) {
        ziru::StarsDial dial;
        ziru::runClockModule(pc, ziru::STARS_PROFILE, dial);
    });
}
