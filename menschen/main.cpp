// Menschen: the clock module with the turning zodiac wheel under the houses.
#include "core/frame.h"
#include "menschen/people_dial.h"

int main() {
    ziru::PeopleDial dial;
    return ziru::runClockModule(ziru::PEOPLE_PROFILE, dial);
}
