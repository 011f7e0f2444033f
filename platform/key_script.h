// The key script of the headless backend (ZIRU_KEYS): plain characters as typed (UTF-8, each
// typed as its CP437 code; characters outside CP437 as '?'), named keys in braces, waits.
//   {Enter} {Esc} {Backspace} {Tab} {F1}..{F12} {Up} {Down} {Left} {Right} {Home} {End}
//   {PgUp} {PgDn} {Ins} {Del}   named keys (names in any letter case)
//   {Wait:S}                    no key is waiting until S seconds (decimal) have passed
//   {Code:N}                    the byte N (0..255) of the key stream as it stands
//   {{                          a literal '{'
// A '{' that starts none of these (an unknown name, a bad number, no closing brace) is typed
// as a literal '{', the text after it as plain characters, and a warning is given.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct KeyToken {
    enum class Kind : uint8_t { Byte, Wait };
    Kind kind = Kind::Byte;
    uint8_t byte = 0;      // Byte: one byte of the DOS key stream
    double seconds = 0.0;  // Wait: how long no key is waiting
};

struct KeyScript {
    std::deque<KeyToken> tokens;
    std::vector<std::string> warnings;  // one per bad brace, for standard error
};

KeyScript parseKeyScript(std::string_view utf8);
// The script form of tokens, such that parseKeyScript gives the same tokens back.
std::string formatKeyScript(const std::deque<KeyToken>& tokens);

}  // namespace plat
