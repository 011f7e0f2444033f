// The list records of the tool box on the stored forms of ziru.ort and ziru.jub: read with the
// clocks' own readers, laid out in the fixed columns and checked by reading them back.
#include "toolbox/list_records.h"

#include <array>
#include <limits>

#include "core/astro/place.h"
#include "core/formats/file_formats.h"
#include "platform/scan.h"
#include "platform/textfile.h"

namespace toolbox {

namespace {

// The fixed columns: the name left-aligned in 25, each value right-aligned after one blank.
constexpr size_t RECORD_NAME_WIDTH = 25;
constexpr std::array<size_t, 4> RECORD_VALUE_WIDTHS = {8, 10, 12, 8};
constexpr size_t PLACE_NUMBERS = 4, ANNIVERSARY_NUMBERS = 3;
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

size_t numberCount(ListMode mode) { return mode == ListMode::Places ? PLACE_NUMBERS : ANNIVERSARY_NUMBERS; }

// The text as the readers take it from the bytes of a file it was written to: CP437, unless
// those bytes read as UTF-8 (plat::readsAsUtf8).
std::string storedAndRead(std::string_view utf8Text) {
    std::string bytes = plat::toCp437(utf8Text);
    if (!plat::readsAsUtf8(bytes)) return plat::fromCp437(bytes);
    if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) bytes.erase(0, UTF8_BYTE_ORDER_MARK.size());
    return bytes;
}

std::string trimmedRight(std::string_view s) {
    while (!s.empty() && plat::isCSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && plat::isCSpace(s.front())) s.remove_prefix(1);
    return trimmedRight(s);
}

// Blanks after text to the width in characters (the stored form has one byte a character).
std::string padded(const std::string& text, size_t width) {
    const size_t n = plat::charCount(text);
    return text + std::string(n < width ? width - n : 0, ' ');
}

std::string fixedColumns(const ListRecord& r) {
    std::string line = padded(r.name, RECORD_NAME_WIDTH);
    for (size_t k = 0; k < RECORD_VALUE_WIDTHS.size(); ++k) {
        const std::string value = k < r.numbers.size() ? r.numbers[k] : "";
        const size_t n = plat::charCount(value);
        line += " " + std::string(n < RECORD_VALUE_WIDTHS[k] ? RECORD_VALUE_WIDTHS[k] - n : 0, ' ') + value;
    }
    return line;
}

// The fields with one blank between them; a place's name still fills the reader's name field.
std::string oneBlankApart(ListMode mode, const ListRecord& r) {
    std::string line = mode == ListMode::Places ? padded(r.name, ziru::PLACE_NAME_CHARS) : r.name;
    for (const std::string& n : r.numbers) line += " " + n;
    return line;
}

// The lines of a text with '\n' line ends.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> out;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        out.emplace_back(text.substr(start, end - start));
    return out;
}

bool sameRecord(const ListRecord& a, const ListRecord& b) { return a.name == b.name && a.numbers == b.numbers; }

// A typed number that reads as the user wrote it: the whole word converts, a whole number
// within the 16 bits of its field. A whole number comes back in decimal digits.
std::optional<std::string> typedNumber(const std::string& word, bool real) {
    plat::LineScanner in(word);
    if (real) {
        float v = 0.0f;
        if (!in.real(v) || !in.rest().empty()) return std::nullopt;
        return word;
    }
    int32_t v = 0;
    if (!in.decimal(v) || !in.rest().empty() || v < std::numeric_limits<int16_t>::min() ||
        v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return std::to_string(v);
}

struct Word {
    size_t at;
    std::string text;
};

std::vector<Word> wordsOf(std::string_view s) {
    std::vector<Word> out;
    for (size_t i = 0; i < s.size();) {
        if (plat::isCSpace(s[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && !plat::isCSpace(s[end])) ++end;
        out.push_back({i, std::string(s.substr(i, end - i))});
        i = end;
    }
    return out;
}

std::string typedProblem(ListMode mode, const ListRecord& r) {
    if (mode == ListMode::Places) {
        if (plat::charCount(r.name) > ziru::PLACE_NAME_CHARS) return "Der Name darf höchstens 19 Zeichen lang sein.";
        const std::optional<ziru::PlaceEntry> e = ziru::parsePlaceLine(fixedColumns(r));
        if (!e) return "Bitte Länge, Breite, Zone im Januar und Zone im Juni eingeben.";
        // The clocks leave such a place out of their lists.
        if (!ziru::placeAccepted(e->longitude, e->latitude, e->zoneJanuary, e->zoneJune))
            return "Die Uhren nehmen den Ort nicht: Länge bis 180, Breite bis 90, Zone -12 bis 14.";
    } else if (r.name.find_first_of("0123456789") != std::string::npos) {
        return "Der Name darf keine Ziffer enthalten.";
    }
    return "";
}

}  // namespace

std::optional<ListRecord> readRecord(ListMode mode, std::string_view line) {
    if (mode == ListMode::Places) {
        ziru::NumberTexts texts;
        const std::optional<ziru::PlaceEntry> e = ziru::parsePlaceLine(line, &texts);
        if (!e || texts.size() != PLACE_NUMBERS) return std::nullopt;
        return ListRecord{trimmedRight(e->name),
                          {texts[0], texts[1], std::to_string(e->zoneJanuary), std::to_string(e->zoneJune)}};
    }
    const std::optional<ziru::AnniversaryEntry> e = ziru::parseAnniversaryLine(line);
    if (!e) return std::nullopt;
    return ListRecord{trimmedRight(e->name), {std::to_string(e->day), std::to_string(e->month), std::to_string(e->year)}};
}

bool readsAlike(ListMode mode, std::string_view a, std::string_view b) {
    if (mode == ListMode::Places) {
        const std::optional<ziru::PlaceEntry> x = ziru::parsePlaceLine(a), y = ziru::parsePlaceLine(b);
        if (!x || !y) return x.has_value() == y.has_value();
        return trimmedRight(x->name) == trimmedRight(y->name) && x->longitude == y->longitude &&
               x->latitude == y->latitude && x->zoneJanuary == y->zoneJanuary && x->zoneJune == y->zoneJune;
    }
    const std::optional<ziru::AnniversaryEntry> x = ziru::parseAnniversaryLine(a), y = ziru::parseAnniversaryLine(b);
    if (!x || !y) return x.has_value() == y.has_value();
    return trimmedRight(x->name) == trimmedRight(y->name) && x->day == y->day && x->month == y->month &&
           x->year == y->year;
}

size_t readerLineChars(ListMode mode) {
    return mode == ListMode::Places ? ziru::PLACE_NAME_CHARS + ziru::PLACE_REST_CHARS : ziru::ANNIVERSARY_LINE_CHARS;
}

std::optional<std::string> laidOutRecord(ListMode mode, const ListRecord& record) {
    const std::string full = fixedColumns(record);
    for (const std::string& line : {full, trimmedRight(full), oneBlankApart(mode, record)}) {
        if (plat::charCount(line) > readerLineChars(mode)) continue;
        const std::optional<ListRecord> back = readRecord(mode, line);
        if (back && sameRecord(*back, record)) return line;
    }
    return std::nullopt;
}

std::string writtenLine(ListMode mode, const std::string& line) {
    if (const std::optional<ListRecord> r = readRecord(mode, line)) {
        if (std::optional<std::string> laid = laidOutRecord(mode, *r)) return *laid;
    }
    return line;
}

WriteBackText writeBackText(ListMode mode, const std::vector<std::string>& lines) {
    // The first line that reads otherwise from the file of the text (0: none).
    const auto readOtherwise = [&](const std::string& text) -> size_t {
        const std::vector<std::string> read = linesOf(storedAndRead(text)),
                                       meant = linesOf(plat::fromCp437(plat::toCp437(text)));
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i >= read.size() || read[i] != meant[i] || !readsAlike(mode, lines[i], read[i])) return i + 1;
        }
        return 0;
    };
    WriteBackText laid;
    for (const std::string& l : lines) laid.text += writtenLine(mode, l) + "\n";
    laid.unreadableLine = readOtherwise(laid.text);
    if (laid.unreadableLine == 0) return laid;
    // Laid out, the file would be read in another code page (bytes that were no UTF-8 are gone
    // with the text after a record's numbers): the lines as they stand, if they read back.
    WriteBackText kept;
    for (const std::string& l : lines) kept.text += l + "\n";
    kept.unreadableLine = readOtherwise(kept.text);
    return kept.unreadableLine == 0 ? kept : laid;
}

TypedRecord typedRecord(ListMode mode, std::string_view typed) {
    const std::vector<Word> words = wordsOf(typed);
    const size_t count = numberCount(mode);
    if (words.size() <= count) {
        return {"", mode == ListMode::Places ? "Bitte Name, Länge, Breite, Zone im Januar und Zone im Juni eingeben."
                                             : "Bitte Name, Tag, Monat und Jahr eingeben."};
    }
    const size_t first = words.size() - count;
    ListRecord r{trimmed(typed.substr(0, words[first].at)), {}};
    for (size_t k = 0; k < count; ++k) {
        const std::string& word = words[first + k].text;
        const std::optional<std::string> n = typedNumber(word, mode == ListMode::Places && k < 2);
        if (!n) return {"", "Die Angabe \"" + word + "\" ist keine Zahl, wie die Uhren sie lesen."};
        r.numbers.push_back(*n);
    }
    if (std::string problem = typedProblem(mode, r); !problem.empty()) return {"", problem};
    const std::optional<std::string> line = laidOutRecord(mode, r);
    if (!line) return {"", "Der Datensatz ist zu lang für die Liste."};
    return {*line, ""};
}

}  // namespace toolbox
