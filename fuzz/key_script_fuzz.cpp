// The key script: any text parses (bad braces become typed characters with a warning), and the
// script form of the tokens, which hands unused keys on to the next program, parses back to the
// same keys (waits to the millisecond the form keeps) without a warning.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "platform/key_script.h"

namespace {

constexpr double WAIT_RESOLUTION = 0.0005;  // seconds: the script form has milliseconds

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    const plat::KeyScript script = plat::parseKeyScript(text);
    size_t bytes = 0;
    for (const plat::KeyToken& t : script.tokens) {
        if (t.kind == plat::KeyToken::Kind::Wait) FUZZ_CHECK(std::isfinite(t.seconds) && t.seconds >= 0.0);
        bytes += t.kind == plat::KeyToken::Kind::Byte;
    }
    FUZZ_CHECK(bytes <= 2 * text.size());  // a named key is at most two bytes, from at least three characters

    const std::string form = plat::formatKeyScript(script.tokens);
    const plat::KeyScript again = plat::parseKeyScript(form);
    FUZZ_CHECK(again.warnings.empty());
    FUZZ_CHECK(again.tokens.size() == script.tokens.size());
    for (size_t i = 0; i < again.tokens.size(); ++i) {
        const plat::KeyToken& a = script.tokens[i];
        const plat::KeyToken& b = again.tokens[i];
        FUZZ_CHECK(a.kind == b.kind);
        if (a.kind == plat::KeyToken::Kind::Byte) FUZZ_CHECK(a.byte == b.byte);
        else FUZZ_CHECK(std::fabs(a.seconds - b.seconds) <= WAIT_RESOLUTION);
    }
    return 0;
}
