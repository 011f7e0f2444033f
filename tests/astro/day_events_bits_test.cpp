// The event search and its derived values, bit for bit as day_events_bits.txt records them for
// 1200 days at ten places (polar days and nights, both hemispheres, three twilight depths).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "astro/day_sample.h"

namespace ziru {
namespace {

TEST(DayEventsBits, SampleDaysAsRecorded) {
    std::ifstream in(std::string(ZIRU_SOURCE_DIR) + "/tests/astro/day_events_bits.txt");
    ASSERT_TRUE(in) << "fixture missing";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    const std::vector<sample::SampleDay> days = sample::sampleDays();
    ASSERT_EQ(recorded.size(), days.size());
    int differing = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string now = sample::resultLine(days[i]);
        if (now != recorded[i] && ++differing <= 5) ADD_FAILURE() << "was " << recorded[i] << "\nnow " << now;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace ziru
