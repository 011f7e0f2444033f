// Parsing and writing key scripts.
#include "platform/key_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/keyboard.h"
#include "platform/textfile.h"

namespace plat {

namespace {

// Turns a key script into a queue of key bytes and waits, and turns such a queue back into script
// text. The parser copies plain stretches byte by byte and hands what stands between braces to a
// lookup in one key table, then to the two number forms. The writer searches the same table in the
// other direction, so a key added there is both read and written. A brace that names nothing costs
// a warning and is typed as text, so parsing itself has no failure result.
struct NamedKey {
    std::string_view name;
    bool extended;  // true: KEY_EXTENDED then code
    uint8_t code;
};

// The extended flag is part of a key's identity, because scan codes overlap with characters: 59 is
// F1 after a 0 byte but ';' on its own.
constexpr NamedKey NAMED_KEYS[] = {
    {"Enter", false, KEY_ENTER},     {"Esc", false, KEY_ESC},         {"Backspace", false, KEY_BACKSPACE},
    {"Tab", false, KEY_TAB},         {"F1", true, SCAN_F1},           {"F2", true, SCAN_F2},
    {"F3", true, SCAN_F3},           {"F4", true, SCAN_F4},           {"F5", true, SCAN_F5},
    {"F6", true, SCAN_F6},           {"F7", true, SCAN_F7},           {"F8", true, SCAN_F8},
    {"F9", true, SCAN_F9},           {"F10", true, SCAN_F10},         {"F11", true, SCAN_F11},
    {"F12", true, SCAN_F12},         {"Up", true, SCAN_UP},           {"Down", true, SCAN_DOWN},
    {"Left", true, SCAN_LEFT},       {"Right", true, SCAN_RIGHT},     {"Home", true, SCAN_HOME},
    {"End", true, SCAN_END},         {"PgUp", true, SCAN_PAGE_UP},    {"PgDn", true, SCAN_PAGE_DOWN},
    {"Ins", true, SCAN_INSERT},      {"Del", true, SCAN_DELETE},
};

constexpr std::string_view WAIT_PREFIX = "Wait:", CODE_PREFIX = "Code:";
constexpr double MAX_WAIT_SECONDS = 86400.0 * 366;

// Folds A to Z alone, whatever the locale. The length test comes first, so b[i] stays in range and
// a mere beginning such as "Ent" does not match "Enter".
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

KeyToken byteToken(uint8_t b) { return KeyToken{KeyToken::Kind::Byte, b, 0.0}; }

// The tokens of the text between the braces; false if it names nothing.
bool braceTokens(std::string_view inside, std::deque<KeyToken>& out) {
    // An extended key becomes two tokens, so {F1} gives 0 and then 59; a reader has to take both.
    for (const NamedKey& k : NAMED_KEYS) {
        if (!sameLetters(inside, k.name)) continue;
        if (k.extended) out.push_back(byteToken(KEY_EXTENDED));
        out.push_back(byteToken(k.code));
        return true;
    }
    // The number after a prefix such as "Wait:"; empty when inside does not start with it.
    auto numberAfter = [&](std::string_view prefix) {
        // A missing number looks the same as a missing prefix: "Wait:" alone also yields an empty
        // view, passes both number branches and ends as unknown.
        return sameLetters(inside.substr(0, prefix.size()), prefix) ? inside.substr(prefix.size())
                                                                     : std::string_view{};
    };
    if (const auto number = numberAfter(WAIT_PREFIX); !number.empty()) {
        double s = 0.0;
        // The fixed format stops at an exponent, so "1e3" leaves characters over and is refused by
        // the pointer test. from_chars also accepts "inf" and "nan", which is why isfinite is
        // asked as well.
        const auto r = std::from_chars(number.data(), number.data() + number.size(), s, std::chars_format::fixed);
        if (r.ec != std::errc{} || r.ptr != number.data() + number.size() || !std::isfinite(s) || s < 0.0 ||
            s > MAX_WAIT_SECONDS) {
            return false;
        }
        out.push_back(KeyToken{KeyToken::Kind::Wait, 0, s});
        return true;
    }
    if (const auto number = numberAfter(CODE_PREFIX); !number.empty()) {
        unsigned n = 0;
        // With an unsigned target a minus sign is an error, and a number too large for it sets ec.
        // "65" gives byte 65, while "300" parses but fails the limit of 255.
        const auto r = std::from_chars(number.data(), number.data() + number.size(), n);
        if (r.ec != std::errc{} || r.ptr != number.data() + number.size() || n > 255) return false;
        out.push_back(byteToken(static_cast<uint8_t>(n)));
        return true;
    }
    return false;
}

// Appends the plain characters of utf8 as CP437 bytes.
void plainTokens(std::string_view utf8, std::deque<KeyToken>& out) {
    for (char c : toCp437(utf8)) out.push_back(byteToken(static_cast<uint8_t>(c)));
}

}  // namespace

KeyScript parseKeyScript(std::string_view utf8) {
    KeyScript script;
    // Everything before plainStart has already become tokens. For "ab{Enter}" the brace at 2
    // flushes "ab", the name adds 13, and both i and plainStart move to 9.
    size_t plainStart = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] != '{') {
            ++i;
            continue;
        }
        plainTokens(utf8.substr(plainStart, i - plainStart), script.tokens);
        // The doubled brace is tested before any name, so "{{Enter}" types the text "{Enter}"
        // rather than the key.
        if (i + 1 < utf8.size() && utf8[i + 1] == '{') {
            script.tokens.push_back(byteToken('{'));
            i += 2;
        } else {
            const size_t close = utf8.find('}', i + 1);
            const size_t nextOpen = utf8.find('{', i + 1);
            // A closing brace counts only if no other '{' comes before it. npos is the largest
            // size_t, so the comparison also holds when there is no further '{'.
            const bool closed = close != std::string_view::npos && close < nextOpen;
            if (closed && braceTokens(utf8.substr(i + 1, close - i - 1), script.tokens)) {
                i = close + 1;
            } else {
                // This range serves the warning text alone. In "{Foo{Enter}" it ends at the second
                // brace, so the warning quotes "{Foo" and {Enter} is still recognised afterwards.
                const size_t end = closed ? close + 1 : std::min(utf8.size(), nextOpen);
                script.warnings.push_back("ZIRU_KEYS: \"" + std::string(utf8.substr(i, end - i)) +
                                          "\" ist keine bekannte Taste; die Zeichen werden einzeln getippt.");
                script.tokens.push_back(byteToken('{'));
                // Steps past the brace only; the text behind it is scanned again as plain
                // characters, so "{Foo}" types all five.
                ++i;
            }
        }
        plainStart = i;
    }
    plainTokens(utf8.substr(plainStart), script.tokens);
    return script;
}

std::string formatKeyScript(const std::deque<KeyToken>& tokens) {
    std::string out;
    auto named = [](bool extended, uint8_t code) -> const NamedKey* {
        for (const NamedKey& k : NAMED_KEYS)
            if (k.extended == extended && k.code == code) return &k;
        return nullptr;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const KeyToken& t = tokens[i];
        if (t.kind == KeyToken::Kind::Wait) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "{Wait:%.3f}", t.seconds);
            out += buf;
            continue;
        }
        // A 0 joins the next token only if that is a byte with a name in the table. Otherwise the
        // 0 is written alone as {Code:0} and the next byte gets its own turn.
        const bool extendedPair = t.byte == KEY_EXTENDED && i + 1 < tokens.size() &&
                                  tokens[i + 1].kind == KeyToken::Kind::Byte && named(true, tokens[i + 1].byte);
        if (extendedPair) {
            out += "{" + std::string(named(true, tokens[i + 1].byte)->name) + "}";
            ++i;
        } else if (const NamedKey* k = named(false, t.byte)) {
            // Names go before the number form, so 13 is written {Enter} and not {Code:13}; a
            // control byte without a name, such as 1, becomes {Code:1}.
            out += "{" + std::string(k->name) + "}";
        } else if (t.byte == '{') {
            out += "{{";
        } else if (t.byte < 32 || t.byte == 127) {
            out += "{Code:" + std::to_string(t.byte) + "}";
        } else {
            out += fromCp437(std::string(1, static_cast<char>(t.byte)));
        }
    }
    return out;
}

}  // namespace plat
