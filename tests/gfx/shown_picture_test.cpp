// What the window is sent: of the area drawn over, only the box of pixels that differ from what
// it showed; everything again after it lost its content or the surface changed size.
#include <gtest/gtest.h>

#include "platform/present.h"
#include "platform/surface.h"

using plat::Rect;

namespace {

bool isEmpty(const Rect& r) { return r.right < r.left || r.bottom < r.top; }

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
}

TEST(ShownPicture, OnlyTheBoxOfPixelsThatDifferIsSent) {
    plat::Surface s;
    plat::ShownPicture shown;
    const Rect whole{0, 0, s.maxX(), s.maxY()};
    expectRect(shown.changedWithin(s, whole), whole);  // nothing shown yet
    EXPECT_TRUE(isEmpty(shown.changedWithin(s, whole)));

    s.setFillStyle(plat::FillPattern::Solid, 0);
    s.bar(100, 100, 200, 200);  // painted again, the same colour
    EXPECT_TRUE(isEmpty(shown.changedWithin(s, Rect{100, 100, 200, 200})));

    s.putPixel(150, 120, 4);
    s.putPixel(110, 180, 4);
    s.putPixel(199, 150, 4);
    expectRect(shown.changedWithin(s, Rect{100, 100, 200, 200}), Rect{110, 120, 199, 180});

    // A change outside the area asked about waits until an area covers it.
    s.putPixel(0, 0, 9);
    s.putPixel(639, 479, 9);
    s.putPixel(300, 300, 9);
    expectRect(shown.changedWithin(s, Rect{250, 250, 350, 350}), Rect{300, 300, 300, 300});
    expectRect(shown.changedWithin(s, whole), whole);

    shown.forget();
    expectRect(shown.changedWithin(s, whole), whole);
    EXPECT_TRUE(isEmpty(shown.changedWithin(s, whole)));
    EXPECT_TRUE(isEmpty(shown.changedWithin(s, Rect{5, 5, 4, 4})));

    s.resize(640, 400);
    expectRect(shown.changedWithin(s, Rect{0, 0, 639, 399}), Rect{0, 0, 639, 399});
}

}  // namespace
