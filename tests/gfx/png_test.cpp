// The PNG snapshot read back with libpng: size, 4-bit palette of the 16 colours, pixel values;
// RGBA pictures (the icon) written and read back, and bytes that are no PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/png.h"
#include "platform/surface.h"
#include "support/temp_dir.h"

namespace {

// Snapshots are checked through a second reader: readPng decodes the file with direct libpng calls
// and keeps the stored header values, palette and indices here, so the tests see what the file
// holds before any conversion to RGBA. The RGBA tests pair writeRgbaPng with readRgbaPng instead,
// going through fileBytes because that reader takes bytes in memory, not a path. A refused read
// shows as width 0, a refused write as false.
struct Decoded {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<png_color> palette;
    std::vector<std::vector<uint8_t>> rows;  // one palette index per pixel
};

// Returns false if the file cannot be opened or libpng reports an error; out may then be partly
// filled. The file closes itself on every return.
bool readPng(const std::string& path, Decoded& out) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back to this point with a non-zero value, so it must
    // be set before the reading calls. The release at the end is then skipped, hence the one here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    png_colorp pal = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &pal, &count)) out.palette.assign(pal, pal + count);
    png_set_packing(png);  // one byte per index
    png_read_update_info(png, info);
    out.rows.assign(out.height, std::vector<uint8_t>(out.width));
    // These pointers lead into the row vectors, so the rows must keep their size until the image
    // is read.
    std::vector<png_bytep> ptrs;
    for (auto& r : out.rows) ptrs.push_back(r.data());
    png_read_image(png, ptrs.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

class PngRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(PngRoundTrip, SizePaletteAndPixels) {
    const int height = GetParam();
    plat::Surface s(640, height);
    for (int c = 0; c < plat::COLOUR_COUNT; ++c) {
        s.setFillStyle(plat::FillPattern::Solid, c);
        // Bars 40 columns wide: colour 2 covers columns 80 to 119, and sixteen of them fill the
        // 640 columns, so every palette index occurs.
        s.bar(c * 40, 0, c * 40 + 39, 20);
    }
    s.setColour(13);
    s.line(0, height - 1, 639, 0);
    s.putPixel(639, height - 1, 15);
    s.putPixel(1, 30, 9);  // an odd column: the low nibble of a byte
    // The height in the name keeps the two parameter runs from sharing a file.
    const std::string path = std::filesystem::temp_directory_path() / ("ziru_png_" + std::to_string(height) + ".png");
    ASSERT_TRUE(plat::writePng(s, path));

    Decoded d;
    ASSERT_TRUE(readPng(path, d));
    EXPECT_EQ(d.width, 640u);
    EXPECT_EQ(d.height, static_cast<png_uint_32>(height));
    EXPECT_EQ(d.bitDepth, 4);
    EXPECT_EQ(d.colourType, PNG_COLOR_TYPE_PALETTE);
    // Stops the test here on a mismatch, since the loop below indexes sixteen entries.
    ASSERT_EQ(d.palette.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(d.palette[i].red, plat::PALETTE_RGB[i].r);
        EXPECT_EQ(d.palette[i].green, plat::PALETTE_RGB[i].g);
        EXPECT_EQ(d.palette[i].blue, plat::PALETTE_RGB[i].b);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(d.rows[static_cast<size_t>(y)][static_cast<size_t>(x)], s.pixel(x, y)) << x << "," << y;
    }
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(GraphicsAndTextMode, PngRoundTrip, ::testing::Values(480, 400));

TEST(Png, UnwritablePathFails) {
    plat::Surface s;
    EXPECT_FALSE(plat::writePng(s, "/nonexistent-folder/snap.png"));
}

using testsupport::TempDir;

std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    const std::string bytes = testsupport::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(RgbaPng, RoundTripKeepsEverySampleIncludingPartialAlpha) {
    plat::RgbaImage image{3, 2, {}};
    // The last value is 23 * 11 = 253, which still fits a byte, so all 24 samples differ and a
    // swapped channel or row would show.
    for (int i = 0; i < 3 * 2 * 4; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 11));  // alpha 33, 77, ...
    const TempDir dir("png");
    const std::string path = dir.file("rgba.png");
    ASSERT_TRUE(plat::writeRgbaPng(image, path));
    const plat::RgbaImage back = plat::readRgbaPng(fileBytes(path));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(RgbaPng, APaletteSnapshotReadsAsItsColours) {
    plat::Surface s(640, 400);
    s.putPixel(1, 0, 14);
    const TempDir dir("png");
    const std::string path = dir.file("as_rgba.png");
    ASSERT_TRUE(plat::writePng(s, path));
    const plat::RgbaImage back = plat::readRgbaPng(fileBytes(path));
    ASSERT_EQ(back.width, 640);
    // The untouched first pixel is opaque black, the second is colour 14; both get alpha 255.
    EXPECT_EQ(std::vector<uint8_t>(back.rgba.begin(), back.rgba.begin() + 8),
              (std::vector<uint8_t>{0, 0, 0, 255, 0xFF, 0xFF, 0x55, 255}));
}

TEST(RgbaPng, BadInputGivesNothing) {
    const std::vector<uint8_t> notPng{'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_EQ(plat::readRgbaPng(notPng).width, 0);
    EXPECT_EQ(plat::readRgbaPng({}).width, 0);
    plat::RgbaImage image{16, 16, std::vector<uint8_t>(16 * 16 * 4, 200)};
    const TempDir dir("png");
    const std::string path = dir.file("cut.png");
    ASSERT_TRUE(plat::writeRgbaPng(image, path));
    std::vector<uint8_t> cut = fileBytes(path);
    // Half the file still starts with the PNG signature, so this fails only if the reader notices
    // that the rest is gone.
    cut.resize(cut.size() / 2);
    EXPECT_EQ(plat::readRgbaPng(cut).width, 0);
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes; with 10 the writer must refuse.
    plat::RgbaImage wrongSize{4, 4, std::vector<uint8_t>(10)};
    EXPECT_FALSE(plat::writeRgbaPng(wrongSize, dir.file("bad.png")));
}

}  // namespace
