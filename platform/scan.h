// Formatted reading of one line of text with the conversions of C's scanf, as the dialogs and
// the data files use them. Each conversion stores into its target only when it converts; the
// first one that does not convert stops the scan, so it and every later target keep their old
// values. The text is UTF-8; widths count characters.
//
// Numbers out of the target's range are bounded, never undefined: every digit of the number is
// taken from the line, and the value is clamped to the target type (99999 into a 16-bit field
// gives 32767, -99999 gives -32768). A float beyond the float range gives the largest finite
// float of that sign, one too small for it gives 0. "%f" takes the decimal forms only
// (digits, point, exponent), not "inf", "nan" or hexadecimal floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// C's white space: blank, tab, line feed, vertical tab, form feed, carriage return.
bool isCSpace(char c);

class LineScanner {
public:
    // Keeps its own copy of the line, so it may be made from a temporary.
    explicit LineScanner(std::string_view text) : text_(text) {}

    bool decimal(int16_t& out);        // "%d": blanks skipped, optional sign, decimal digits
    bool decimal(int32_t& out);        // "%d" into a 32-bit field ("%D", the long decimal)
    bool integer(int16_t& out);        // "%i": "0x" hexadecimal, leading 0 octal, else decimal
    bool integer(int32_t& out);
    bool real(float& out);             // "%f"
    bool word(std::string& out, size_t maxChars);       // "%Ns": blanks skipped, one word
    bool notDigits(std::string& out, size_t maxChars);  // "%N[^0-9]": no blanks skipped
    bool anyChar();                    // "%c": the next character, a blank too; discarded
    void skipBlanks();                 // a blank in the format: any run of white space (none once failed)

    bool failed() const { return failed_; }
    int converted() const { return converted_; }  // conversions stored so far
    std::string_view rest() const { return std::string_view(text_).substr(pos_); }

private:
    template <typename T>
    bool wholeNumber(T& out, bool anyBase);
    bool stored();  // counts one conversion; returns true
    // The characters up to the first one that stops, at most maxChars; at least one.
    bool span(std::string& out, size_t maxChars, bool (*stops)(char));
    void consume(size_t n) { pos_ += n; }

    std::string text_;
    size_t pos_ = 0;
    bool failed_ = false;
    int converted_ = 0;
};

// "%d%c%d%c%d": day, any separator, month, separator, year; 24.12 sets day and month only.
void scanDate(std::string_view line, int16_t& day, int16_t& month, int16_t& year);

}  // namespace plat
