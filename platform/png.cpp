// PNG through libpng: palette-indexed output at 4 bits per pixel with the 16 colours of
// PALETTE_RGB, and RGBA pictures through libpng's simplified interface.
#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace plat {

namespace {

constexpr int BITS_PER_PIXEL = 4;

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writePng(const Surface& s, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // With no error handlers given, libpng uses its own, which leave a failed call by longjmp; the
    // setjmp below is the landing point.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Rows packed two pixels to a byte, the left pixel in the high nibble.
    const size_t rowBytes = (static_cast<size_t>(s.width()) + 1) / 2;
    // Starts as zeros because the pixels are ORed in. With an odd width the last low nibble stays
    // 0: 5 pixels take 3 bytes.
    std::vector<png_byte> packed(rowBytes * static_cast<size_t>(s.height()), 0);
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            // The mask keeps a pixel from spilling into its neighbour's nibble.
            const auto v = static_cast<png_byte>(s.pixel(x, y) & 0x0F);
            packed[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x / 2)] |= static_cast<png_byte>(x % 2 ? v : v << 4);
        }
    }
    std::vector<png_bytep> rows(static_cast<size_t>(s.height()));
    // The row pointers point into packed, which must not be resized until the image is written.
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = &packed[y * rowBytes];
    std::vector<png_color> palette;
    for (const Rgb& c : PALETTE_RGB) palette.push_back({c.r, c.g, c.b});

    // A libpng error during writing comes back here. The vectors are built before this point, so
    // the jump skips no destructors and the return below still frees them and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width()), static_cast<png_uint_32>(s.height()), BITS_PER_PIXEL,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it ahead of the pixels.
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may fail to reach the disk only now, and FileCloser drops the result of
    // fclose, so the flush is what reports it.
    return std::fflush(file.get()) == 0;
}

bool writeRgbaPng(const RgbaImage& image, const std::string& path) {
    // libpng is given no buffer length, so the size must match here: 32 x 32 pixels need 4096
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != 4 * static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        return false;
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&out, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&out);
    return ok;
}

RgbaImage readRgbaPng(std::span<const uint8_t> bytes) {
    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&in, bytes.data(), bytes.size()) == 0) return {};
    // Reading the header filled in the file's own format. Replacing it makes libpng convert to
    // RGBA, and it must happen before PNG_IMAGE_SIZE, which depends on the format.
    in.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(in.width);
    image.height = static_cast<int>(in.height);
    image.rgba.resize(PNG_IMAGE_SIZE(in));
    if (png_image_finish_read(&in, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&in);
        return {};
    }
    return image;
}

}  // namespace plat
