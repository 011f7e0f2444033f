// Zeiten: the clock module with the dial oriented to the Sun.
#include "core/frame.h"
#include "platform/program_main.h"
#include "zeiten/times_dial.h"
#include "zeiten/times_profile.h"

int main() {
    return plat::runProgram([](plat::Pc& pc) {
        ziru::TimesDial dial;
        ziru::runClockModule(pc, ziru::TIMES_PROFILE, dial);
    });
}
