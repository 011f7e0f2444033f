// The scanf conversions on a line of text, bounded: no conversion reads past the line or
// overflows, out-of-range numbers are clamped (see scan.h).
#include "platform/scan.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/textfile.h"

namespace plat {

namespace {

// Accumulation stops growing here; far beyond every target type, far below int64 overflow.
constexpr int64_t MAGNITUDE_CAP = int64_t{1} << 40;
// Decimal exponents beyond this are all the same to a float.
constexpr int64_t EXPONENT_CAP = 1000000;

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of base, or -1.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

template <typename T>
T clampTo(int64_t v) {
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

}  // namespace

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool LineScanner::stored() {
    ++converted_;
    return true;
}

void LineScanner::skipBlanks() {
    if (failed_) return;  // the scan has stopped
    const std::string_view s = rest();
    size_t i = 0;
    while (i < s.size() && isCSpace(s[i])) ++i;
    consume(i);
}

template <typename T>
bool LineScanner::wholeNumber(T& out, bool anyBase) {
    if (failed_) return false;
    skipBlanks();
    const std::string_view s = rest();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    bool converts = false;  // a number has been seen
    if (anyBase && i < s.size() && s[i] == '0') {
        if (i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            base = 16;
            i += 2;
            converts = true;  // "0x" without hex digits reads as 0, as the C library does
        } else {
            base = 8;  // the 0 itself is the first octal digit
        }
    }
    int64_t magnitude = 0;
    for (int d; i < s.size() && (d = digitValue(s[i], base)) >= 0; ++i) {
        if (magnitude < MAGNITUDE_CAP) magnitude = magnitude * base + d;
        converts = true;
    }
    if (!converts) {
        failed_ = true;
        return false;
    }
    consume(i);
    out = clampTo<T>(negative ? -magnitude : magnitude);
    return stored();
}

bool LineScanner::decimal(int16_t& out) { return wholeNumber(out, false); }
bool LineScanner::decimal(int32_t& out) { return wholeNumber(out, false); }
bool LineScanner::integer(int16_t& out) { return wholeNumber(out, true); }
bool LineScanner::integer(int32_t& out) { return wholeNumber(out, true); }

bool LineScanner::real(float& out) {
    if (failed_) return false;
    skipBlanks();
    const std::string_view s = rest();
    size_t i = 0;
    const bool plus = i < s.size() && s[i] == '+';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;

    // Mantissa, with the decimal exponent of its leading non-zero digit for the range check.
    bool digits = false, nonZero = false, afterPoint = false;
    int64_t leadExponent = 0;  // the number is about 10^leadExponent
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDecimalDigit(s[i])) break;
        digits = true;
        if (s[i] != '0') nonZero = true;
        if (!afterPoint && nonZero) ++leadExponent;
        if (afterPoint && !nonZero) --leadExponent;
    }
    if (!digits) {
        failed_ = true;
        return false;
    }
    // An exponent counts only with at least one digit; "1e" is the number 1 and the letter e.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && isDecimalDigit(s[j])) {
            int64_t exponent = 0;
            for (; j < s.size() && isDecimalDigit(s[j]); ++j)
                if (exponent < EXPONENT_CAP) exponent = exponent * 10 + (s[j] - '0');
            leadExponent += expNegative ? -exponent : exponent;
            i = j;
        }
    }

    const char* first = s.data() + (plus ? 1 : 0);
    float value = 0.0f;
    const auto r = std::from_chars(first, s.data() + i, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        const float bound = leadExponent > 0 ? std::numeric_limits<float>::max() : 0.0f;
        value = negative ? -bound : bound;
    } else if (r.ec != std::errc{}) {
        failed_ = true;
        return false;
    }
    consume(i);
    out = value;
    return stored();
}

bool LineScanner::span(std::string& out, size_t maxChars, bool (*stops)(char)) {
    const std::string_view s = rest();
    size_t end = 0;
    while (end < s.size() && !stops(s[end])) ++end;
    if (end == 0 || maxChars == 0) {
        failed_ = true;
        return false;
    }
    out = cutChars(s.substr(0, end), maxChars);
    consume(out.size());
    return stored();
}

bool LineScanner::word(std::string& out, size_t maxChars) {
    if (failed_) return false;
    skipBlanks();
    return span(out, maxChars, isCSpace);
}

bool LineScanner::notDigits(std::string& out, size_t maxChars) {
    if (failed_) return false;
    return span(out, maxChars, isDecimalDigit);
}

bool LineScanner::anyChar() {
    if (failed_) return false;
    const std::string_view s = rest();
    if (s.empty()) {
        failed_ = true;
        return false;
    }
    consume(cutChars(s, 1).size());
    return true;
}

void scanDate(std::string_view line, int16_t& day, int16_t& month, int16_t& year) {
    LineScanner in(line);
    in.decimal(day) && in.anyChar() && in.decimal(month) && in.anyChar() && in.decimal(year);
}

}  // namespace plat
