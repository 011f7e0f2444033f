// The present conversion. A row is converted once into the target at the scale's width; the
// scale's other rows are copies of it, so the cost is one lookup per source pixel and one
// memcpy per extra row.
#include "platform/present.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Each source pixel as the run of S target pixels it becomes: one fixed-size copy per source
// pixel instead of S small ones (the common window scales 2 to 4).
template <size_t N, int S>
void convertRuns(const uint8_t* in, int count, const std::array<uint32_t, COLOUR_COUNT>& pixelOf, uint8_t* out) {
    std::array<std::array<uint8_t, N * S>, COLOUR_COUNT> runOf;
    for (size_t c = 0; c < COLOUR_COUNT; ++c) {
        for (int k = 0; k < S; ++k) std::memcpy(&runOf[c][k * N], &pixelOf[c], N);
    }
    for (int i = 0; i < count; ++i, out += N * S) std::memcpy(out, runOf[in[i] & (COLOUR_COUNT - 1)].data(), N * S);
}

// Source pixels from `from` on, each repeated scale times, into `count` target pixels of
// N bytes (the low N bytes of the pixel value, as the machine stores them); the last source
// pixel may be cut by the target's edge. Scale 1 has a loop of its own: it is the common case
// and a quarter of the cost.
template <size_t N>
void convertRow(const uint8_t* src, int from, int count, int scale, const PixelTable& table, uint8_t* out) {
    const uint8_t* in = src + from;
    // A copy the stores into the target cannot alias, so that the loops need not reload it.
    const std::array<uint32_t, COLOUR_COUNT> pixelOf = table.pixelOf;
    auto pixel = [&](int i) { return &pixelOf[in[i] & (COLOUR_COUNT - 1)]; };
    if (scale == 1) {
        for (int i = 0; i < count; ++i, out += N) std::memcpy(out, pixel(i), N);
        return;
    }
    const int whole = count / scale;
    switch (scale) {
    case 2: convertRuns<N, 2>(in, whole, pixelOf, out); break;
    case 3: convertRuns<N, 3>(in, whole, pixelOf, out); break;
    case 4: convertRuns<N, 4>(in, whole, pixelOf, out); break;
    default:
        for (int i = 0; i < whole; ++i) {
            for (int k = 0; k < scale; ++k) std::memcpy(out + (i * scale + k) * N, pixel(i), N);
        }
        break;
    }
    out += static_cast<size_t>(whole) * static_cast<size_t>(scale) * N;
    for (int k = whole * scale; k < count; ++k, out += N) std::memcpy(out, pixel(whole), N);
}

}  // namespace

Placement placePicture(int windowWidth, int windowHeight, int surfaceHeight) {
    const int scale = std::max(1, std::min(windowWidth / SCREEN_WIDTH, windowHeight / SCREEN_HEIGHT));
    const int frameLeft = std::max(0, (windowWidth - SCREEN_WIDTH * scale) / 2);
    const int frameTop = std::max(0, (windowHeight - SCREEN_HEIGHT * scale) / 2);
    return {scale, frameLeft, frameTop + std::max(0, SCREEN_HEIGHT - surfaceHeight) * scale / 2};
}

Rect scaledArea(const Rect& r, int scale, int width, int height) {
    const Rect none{0, 0, -1, -1};
    if (scale < 1) return none;
    const int left = r.left * scale, top = r.top * scale;
    const int right = std::min((r.right + 1) * scale, width) - 1;
    const int bottom = std::min((r.bottom + 1) * scale, height) - 1;
    if (right < left || bottom < top) return none;
    return {left, top, right, bottom};
}

Rect convertScaled(const Surface& s, const Rect& r, int scale, const PixelTable& table,
                   const PixelTarget& target) {
    const Rect area = scaledArea(r, scale, target.width, target.height);
    if (area.right < area.left) return area;
    const int left = area.left, right = area.right, bottom = area.bottom;

    const int count = right - left + 1;
    const size_t bpp = static_cast<size_t>(table.bytesPerPixel);
    const size_t rowBytes = static_cast<size_t>(count) * bpp;
    auto targetRow = [&](int y) {
        return target.pixels + static_cast<size_t>(y - target.originY) * static_cast<size_t>(target.pitch) +
               static_cast<size_t>(left - target.originX) * bpp;
    };
    for (int sy = r.top; sy * scale <= bottom; ++sy) {
        const uint8_t* src = s.data() + static_cast<size_t>(sy) * static_cast<size_t>(s.width());
        uint8_t* first = targetRow(sy * scale);
        switch (bpp) {
        case 1: convertRow<1>(src, r.left, count, scale, table, first); break;
        case 2: convertRow<2>(src, r.left, count, scale, table, first); break;
        case 3: convertRow<3>(src, r.left, count, scale, table, first); break;
        default: convertRow<4>(src, r.left, count, scale, table, first); break;
        }
        const int yEnd = std::min(sy * scale + scale - 1, bottom);
        for (int y = sy * scale + 1; y <= yEnd; ++y) std::memcpy(targetRow(y), first, rowBytes);
    }
    return area;
}

Rect ShownPicture::changedWithin(const Surface& s, const Rect& r) {
    Rect changed{0, 0, -1, -1};
    if (r.right < r.left || r.bottom < r.top) return changed;
    const size_t w = static_cast<size_t>(s.width());
    if (width_ != s.width() || height_ != s.height()) {
        width_ = s.width();
        height_ = s.height();
        pixels_.assign(s.data(), s.data() + w * static_cast<size_t>(height_));
        return r;
    }
    const size_t span = static_cast<size_t>(r.right - r.left + 1);
    for (int y = r.top; y <= r.bottom; ++y) {
        const size_t at = static_cast<size_t>(y) * w + static_cast<size_t>(r.left);
        const uint8_t* now = s.data() + at;
        uint8_t* shown = pixels_.data() + at;
        if (std::memcmp(now, shown, span) == 0) continue;
        size_t first = 0, last = span - 1;
        while (now[first] == shown[first]) ++first;
        while (now[last] == shown[last]) --last;
        std::memcpy(shown + first, now + first, last - first + 1);
        const int l = r.left + static_cast<int>(first), rr = r.left + static_cast<int>(last);
        if (changed.right < changed.left) {
            changed = Rect{l, y, rr, y};
        } else {
            changed.left = std::min(changed.left, l);
            changed.right = std::max(changed.right, rr);
            changed.bottom = y;
        }
    }
    return changed;
}

}  // namespace plat
