// Menschen: the clock module with the turning zodiac wheel under the houses.
#include "core/frame.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/program_main.h"

int main() {
    return plat::runProgram([](plat::Pc& pc) {
        ziru::PeopleDial dial;
        ziru::runClockModule(pc, ziru::PEOPLE_PROFILE, dial);
    });
}
