// The line scanner: a line scanned with a sequence of conversions chosen by the input's first
// bytes. Nothing is read past the line; a target is stored only when its conversion converts,
// and after the first failure nothing more is; numbers land in range (floats finite) and agree
// with the C library where it converts the same text.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/scan.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

constexpr size_t MAX_CONVERSIONS = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text a decimal conversion consumed, as strtol or strtof would read it: blanks, a sign,
// then digits (and for a float a point and an exponent); empty when it has another form.
std::string plainNumber(std::string_view consumed, bool real) {
    size_t i = consumed.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos) return "";
    const std::string_view n = consumed.substr(i);
    for (char c : n)
        if (!(isDigit(c) || c == '+' || c == '-' || (real && (c == '.' || c == 'e' || c == 'E')))) return "";
    return std::string(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    const size_t program = std::min(input.size(), MAX_CONVERSIONS);
    const std::string line = plat::fromCp437(input.substr(program));  // a typed line is CP437 text
    plat::LineScanner in(line);
    bool failed = false;
    int stored = 0;
    for (size_t k = 0; k < program; ++k) {
        const auto op = static_cast<uint8_t>(input[k]);
        const size_t before = line.size() - in.rest().size();
        constexpr int16_t MARK16 = 12345;
        constexpr int32_t MARK32 = 1234567;
        int16_t v16 = MARK16;
        int32_t v32 = MARK32;
        float f = 0.5f;
        std::string s = "mark";
        bool ok = false;
        switch (op % 9) {
        case 0: ok = in.decimal(v16); break;
        case 1: ok = in.decimal(v32); break;
        case 2: ok = in.integer(v16); break;
        case 3: ok = in.integer(v32); break;
        case 4: ok = in.real(f); break;
        case 5: ok = in.word(s, op / 9 % 30); break;
        case 6: ok = in.notDigits(s, op / 9 % 30); break;
        case 7: ok = in.anyChar(); break;
        case 8: in.skipBlanks(); ok = !in.failed(); break;
        }
        const size_t after = line.size() - in.rest().size();
        FUZZ_CHECK(after >= before && after <= line.size());
        FUZZ_CHECK(line.substr(after) == in.rest());
        const std::string_view consumed = std::string_view(line).substr(before, after - before);
        if (failed) FUZZ_CHECK(!ok && after == before);
        if (!ok) {
            // Nothing stored into the target.
            FUZZ_CHECK(v16 == MARK16 && v32 == MARK32 && f == 0.5f && s == "mark");
            FUZZ_CHECK(in.failed() || op % 9 == 8);
            failed = failed || in.failed();
            continue;
        }
        if (op % 9 != 7 && op % 9 != 8) ++stored;
        if (op % 9 == 4) {
            FUZZ_CHECK(std::isfinite(f));
            const std::string plain = plainNumber(consumed, true);
            if (!plain.empty()) {
                errno = 0;
                const float c = std::strtof(plain.c_str(), nullptr);
                if (errno == 0 && std::isnormal(c)) FUZZ_CHECK(c == f);
            }
        }
        if (op % 9 == 1) {
            const std::string plain = plainNumber(consumed, false);
            if (!plain.empty()) {
                errno = 0;
                const long c = std::strtol(plain.c_str(), nullptr, 10);
                if (errno == 0 && c >= INT32_MIN && c <= INT32_MAX) FUZZ_CHECK(c == v32);
            }
        }
        if (op % 9 == 5 || op % 9 == 6) {
            const size_t limit = op / 9 % 30;
            FUZZ_CHECK(plat::charCount(s) >= 1 && plat::charCount(s) <= limit);
            for (char c : s) FUZZ_CHECK(op % 9 == 5 ? c != ' ' && c != '\t' : !isDigit(c));
        }
    }
    FUZZ_CHECK(in.converted() == stored);
    return 0;
}
