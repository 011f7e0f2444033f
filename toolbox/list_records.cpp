// The list records of the editor on the stored forms of ziru.ort and ziru.jub: written in
// their fixed column layout and read back with the lists' own readers.
#include "toolbox/list_records.h"

#include <array>
#include <optional>
#include <vector>

#include "core/file_formats.h"
#include "core/place.h"
#include "platform/scan.h"
#include "platform/textfile.h"

namespace toolbox {

namespace {

constexpr size_t RECORD_NAME_WIDTH = 25;  // the name column of the layout, blanks included
constexpr size_t TYPED_WORDS = 5;         // one more than a record holds, to see extra ones

std::string trimmedRight(std::string s) {
    while (!s.empty() && plat::isCSpace(s.back())) s.pop_back();
    return s;
}

std::vector<std::string> words(std::string_view s) {
    plat::LineScanner in(s);
    std::vector<std::string> out;
    std::string w;
    while (out.size() < TYPED_WORDS && in.word(w, s.size())) out.push_back(w);
    return out;
}

// The anniversary's name when it is longer than the name field.
std::optional<std::string> longAnniversaryName(const std::string& line) {
    const std::optional<ziru::AnniversaryEntry> e = ziru::parseAnniversaryLine(line);
    if (!e || plat::charCount(trimmedRight(e->name)) <= ziru::LIST_RECORD_NAME_CHARS) return std::nullopt;
    return e->name;
}

// A whole decimal number, as the user reads what was typed.
template <typename T>
std::optional<T> typedNumber(const std::string& word) {
    plat::LineScanner in(word);
    T v{};
    bool ok = false;
    if constexpr (std::is_same_v<T, float>) {
        ok = in.real(v);
    } else {
        ok = in.decimal(v);
    }
    if (!ok || !in.rest().empty()) return std::nullopt;
    return v;
}

std::string notReadAsTyped(const std::string& word) {
    return "Die Angabe \"" + word + "\" würde anders gelesen; bitte als Dezimalzahl eingeben.";
}

std::string placeProblem(const std::string& name, const std::vector<std::string>& values, const std::string& record) {
    if (plat::charCount(name) > ziru::PLACE_NAME_CHARS)
        return "Der Name darf höchstens 19 Zeichen lang sein; die Zahlen ab Spalte 24.";
    const std::optional<ziru::PlaceEntry> back = ziru::parsePlaceLine(record);
    if (values.size() != 4 || !back) return "Bitte Länge, Breite, Zone im Januar und Zone im Juni eingeben.";
    const std::array<std::optional<float>, 2> coordinates = {typedNumber<float>(values[0]),
                                                             typedNumber<float>(values[1])};
    const std::array<std::optional<int16_t>, 2> zones = {typedNumber<int16_t>(values[2]),
                                                         typedNumber<int16_t>(values[3])};
    if (coordinates[0] != back->longitude) return notReadAsTyped(values[0]);
    if (coordinates[1] != back->latitude) return notReadAsTyped(values[1]);
    if (zones[0] != back->zoneJanuary) return notReadAsTyped(values[2]);
    if (zones[1] != back->zoneJune) return notReadAsTyped(values[3]);
    // The clocks leave such a place out of their lists.
    if (!ziru::placeAccepted(back->longitude, back->latitude, back->zoneJanuary, back->zoneJune))
        return "Die Uhren nehmen den Ort nicht: Länge bis 180, Breite bis 90, Zone -12 bis 14.";
    return "";
}

std::string anniversaryProblem(const std::string& name, const std::vector<std::string>& values,
                               const std::string& record) {
    if (name.find_first_of("0123456789") != std::string::npos) return "Der Name darf keine Ziffer enthalten; Tag, Monat, Jahr ab Spalte 24.";
    if (values.size() != 3) return "Bitte Tag, Monat und Jahr eingeben.";
    const std::optional<ziru::AnniversaryEntry> back = ziru::parseAnniversaryLine(record);
    if (!back || trimmedRight(back->name) != name) return "Der Name würde so nicht gelesen.";
    const std::array<int16_t, 3> read = {back->day, back->month, back->year};
    for (size_t k = 0; k < values.size(); ++k)
        if (typedNumber<int16_t>(values[k]) != read[k]) return notReadAsTyped(values[k]);
    return "";
}

}  // namespace

std::string fixedLayoutLine(ListMode mode, const std::string& line) {
    if (mode == ListMode::Anniversaries) {
        if (const std::optional<std::string> name = longAnniversaryName(line)) {
            // The values laid out behind a blank name field, the whole name in front of them.
            const std::string values = ziru::listRecordText(std::string(ziru::LIST_RECORD_NAME_CHARS, ' ') +
                                                            line.substr(name->size()));
            const std::string trimmed = trimmedRight(*name);
            const size_t n = plat::charCount(trimmed);
            return trimmed + std::string(n < RECORD_NAME_WIDTH ? RECORD_NAME_WIDTH - n : 0, ' ') +
                   values.substr(RECORD_NAME_WIDTH);
        }
    }
    return ziru::listRecordText(line);
}

std::string typedRecordProblem(ListMode mode, const std::string& typed) {
    const std::string field = plat::cutChars(typed, ziru::LIST_RECORD_NAME_CHARS);
    std::string name = trimmedRight(field);
    std::string rest = typed.substr(field.size());
    if (mode == ListMode::Anniversaries) {
        if (const std::optional<std::string> whole = longAnniversaryName(typed)) {
            name = trimmedRight(*whole);
            rest = typed.substr(whole->size());
        }
    }
    const std::string record = fixedLayoutLine(mode, typed);
    return mode == ListMode::Places ? placeProblem(name, words(rest), record)
                                    : anniversaryProblem(name, words(rest), record);
}

}  // namespace toolbox
