// Where the picture stands in a window of any size: the largest whole factor, centred, the
// 400-line text screen in the middle of the 480-line frame.
#include <gtest/gtest.h>

#include "platform/present.h"

namespace {

struct Case {
    int windowW, windowH, surfaceH;
    int scale, left, top;
};

TEST(PlacePicture, LargestWholeFactorCentredWithTheTextScreenInTheFrame) {
    const Case cases[] = {
        {640, 480, 480, 1, 0, 0},
        {640, 480, 400, 1, 0, 40},
        {1280, 960, 400, 2, 0, 80},
        {1279, 960, 480, 1, 319, 240},     // one pixel short of scale 2
        {1088, 816, 480, 1, 224, 168},     // 1.7 times the frame
        {1280, 1024, 480, 2, 0, 32},       // a 5:4 screen: bands above and below
        {1280, 1024, 400, 2, 0, 112},
        {1920, 1080, 480, 2, 320, 60},     // limited by the height
        {3840, 2160, 400, 4, 640, 280},
        {2000, 479, 480, 1, 680, 0},       // lower than the frame: top rows shown
        {320, 200, 480, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const plat::Placement p = plat::placePicture(c.windowW, c.windowH, c.surfaceH);
        EXPECT_EQ(p.scale, c.scale) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(p.left, c.left) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(p.top, c.top) << c.windowW << "x" << c.windowH << " surface " << c.surfaceH;
    }
}

}  // namespace
