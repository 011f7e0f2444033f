// The text-file reader and writer: any bytes read as lines; those lines written in the stored
// format read back as they were written (unless the written CP437 is itself the rare UTF-8 of
// code-page characters, which the reader takes as UTF-8); the character counting and cutting
// agree on any bytes.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

const fuzz::WorkingDirectory& directory() {
    static const fuzz::WorkingDirectory dir;
    return dir;
}

void writeBytes(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
}

std::string readBytes(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(f != nullptr);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::string path = (directory().path() / "ziru.txt").string();
    writeBytes(path, bytes);
    const auto lines = plat::readTextLines(path);
    FUZZ_CHECK(lines.has_value());

    // One line per line end (LF, or CR in bytes without LF), and one more for text after the last.
    const char end = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
    size_t ends = 0;
    for (char c : bytes) ends += c == end;
    const bool open = !bytes.empty() && bytes.back() != end;
    const bool bom = plat::readsAsUtf8(bytes) && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    FUZZ_CHECK(lines->size() == ends + (open && !(bom && bytes.size() == 3) ? 1 : 0));

    // Written back: exactly the stored form, which reads back the same.
    std::string text, stored;
    std::vector<std::string> expected;
    for (const std::string& line : *lines) {
        FUZZ_CHECK(line.find('\n') == std::string::npos && (line.empty() || line.back() != '\r'));
        text += line + "\n";
        stored += plat::toCp437(line) + "\r\n";
        expected.push_back(plat::fromCp437(plat::toCp437(line)));
    }
    std::string error;
    FUZZ_CHECK(plat::writeTextFileAtomic(path, text, &error));
    FUZZ_CHECK(readBytes(path) == stored);
    if (!plat::readsAsUtf8(stored)) FUZZ_CHECK(*plat::readTextLines(path) == expected);

    // Counting and cutting characters agree on any bytes.
    const size_t count = plat::charCount(bytes);
    FUZZ_CHECK(plat::cutChars(bytes, count) == bytes);
    FUZZ_CHECK(count <= bytes.size());
    for (size_t n : {size_t{0}, size_t{1}, count / 2, count + 1}) {
        const std::string cut = plat::cutChars(bytes, n);
        FUZZ_CHECK(bytes.substr(0, cut.size()) == cut);
        FUZZ_CHECK(plat::charCount(cut) == std::min(n, count));
    }
    return 0;
}
