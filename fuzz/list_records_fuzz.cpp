// The tool box's list records: any list file written back in either mode keeps every entry as
// the clocks read it, leaves each other line as it stands and is its own write-back; a typed
// record that is taken reads back as typed; the sorter gives a sorted permutation of the lines.
// Parts: the list file, the typed record.
#include <algorithm>

#include "core/formats/file_formats.h"
#include "fuzz_support.h"
#include "platform/scan.h"
#include "platform/textfile.h"
#include "toolbox/list_editor.h"
#include "toolbox/list_records.h"
#include "toolbox/list_sort.h"

namespace {

constexpr const char* LIST = "list.ort";

bool cp437Less(const std::string& a, const std::string& b) {
    const std::string x = plat::toCp437(a), y = plat::toCp437(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
}

// The words of a text between C white space.
std::vector<std::string> wordsOf(const std::string& s) {
    std::vector<std::string> out;
    plat::LineScanner in(s);
    for (std::string w; in.word(w, s.size());) out.push_back(w);
    return out;
}

void checkWriteBack(toolbox::ListMode mode, const std::vector<std::string>& lines) {
    const std::string file = mode == toolbox::ListMode::Places ? "written.ort" : "written.jub";
    std::string error;
    if (!toolbox::writeBack(file, mode, lines, &error)) {
        // Refused only where the stored file would read otherwise; then nothing is written.
        FUZZ_CHECK(toolbox::writeBackText(mode, lines).unreadableLine != 0);
        FUZZ_CHECK(!plat::fileExists(file));
        return;
    }
    const std::string once = fuzz::readFile(file);
    const std::optional<std::vector<std::string>> back = plat::readTextLines(file);
    FUZZ_CHECK(back && back->size() == lines.size());
    size_t start = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(toolbox::readsAlike(mode, lines[i], (*back)[i]));
        // A line is laid out only from a record, within what the reader takes; any other keeps
        // its bytes.
        const size_t end = once.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos);
        const std::string bytes = once.substr(start, end - start);
        start = end + 2;
        if (!toolbox::readRecord(mode, lines[i])) FUZZ_CHECK(bytes == plat::toCp437(lines[i]));
        if (bytes != plat::toCp437(lines[i])) FUZZ_CHECK(bytes.size() <= toolbox::readerLineChars(mode));
    }
    // The clocks' readers of the whole file find as many entries.
    if (mode == toolbox::ListMode::Places) {
        FUZZ_CHECK(ziru::parsePlaceList(lines).size() == ziru::readPlaceList(file)->size());
    } else {
        FUZZ_CHECK(ziru::parseAnniversaryList(lines).size() == ziru::parseAnniversaryList(*back).size());
    }
    FUZZ_CHECK(toolbox::writeBack(file, mode, *back, &error));
    FUZZ_CHECK(fuzz::readFile(file) == once);
}

void checkTyped(toolbox::ListMode mode, const std::string& typed) {
    const toolbox::TypedRecord r = toolbox::typedRecord(mode, typed);
    FUZZ_CHECK(r.problem.empty() != r.line.empty());
    if (!r.problem.empty()) return;
    const std::optional<toolbox::ListRecord> back = toolbox::readRecord(mode, r.line);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(toolbox::writtenLine(mode, r.line) == r.line);
    FUZZ_CHECK(plat::charCount(r.line) <= toolbox::readerLineChars(mode));
    // The last words as typed are the numbers as read, whole numbers by value.
    const std::vector<std::string> words = wordsOf(typed);
    FUZZ_CHECK(words.size() > back->numbers.size());
    const size_t first = words.size() - back->numbers.size();
    for (size_t k = 0; k < back->numbers.size(); ++k) {
        const std::string& word = words[first + k];
        if (mode == toolbox::ListMode::Places && k < 2) {
            FUZZ_CHECK(back->numbers[k] == word);
        } else {
            int32_t value = 0;
            FUZZ_CHECK(plat::LineScanner(word).decimal(value) && std::to_string(value) == back->numbers[k]);
        }
    }
    // The name is what precedes them.
    FUZZ_CHECK(typed.find(back->name) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(LIST, parts[0]);
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(LIST);
    const std::string typed = plat::fromCp437(parts[1].substr(0, 4 * toolbox::TYPED_RECORD_CHARS));
    for (const toolbox::ListMode mode : {toolbox::ListMode::Places, toolbox::ListMode::Anniversaries}) {
        if (lines) checkWriteBack(mode, *lines);
        checkTyped(mode, typed);
    }

    if (!lines) return 0;
    auto pc = fuzz::headlessPc("");
    bool sorted = false;
    // Refused (a message and a key) only where the sorted lines would read otherwise.
    if (fuzz::endsTheProgram([&] { sorted = toolbox::sortListFile(*pc, LIST); }) || !sorted) {
        FUZZ_CHECK(fuzz::readFile(LIST) == parts[0]);
        return 0;
    }
    const std::optional<std::vector<std::string>> after = plat::readTextLines(LIST);
    FUZZ_CHECK(after && std::is_sorted(after->begin(), after->end(), cp437Less));
    std::vector<std::string> stored;
    for (const std::string& l : *lines) stored.push_back(fuzz::asStored(l));
    FUZZ_CHECK(std::is_permutation(after->begin(), after->end(), stored.begin(), stored.end()));
    FUZZ_CHECK(fuzz::noTemporaries());
    return 0;
}
