// The key script: every token, umlauts as CP437 codes, bad braces, and the written form that is
// handed on to the next program.
#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/keyboard.h"

namespace {

using plat::KeyToken;

// The bytes of a script that holds no waits.
std::vector<int> bytesOf(const std::string& script) {
    std::vector<int> out;
    for (const KeyToken& t : plat::parseKeyScript(script).tokens) {
        EXPECT_EQ(t.kind, KeyToken::Kind::Byte) << script;
        out.push_back(t.byte);
    }
    return out;
}

struct ByteCase {
    const char* script;
    std::vector<int> bytes;
};

TEST(KeyScript, TokensGiveTheDosKeyStream) {
    const ByteCase cases[] = {
        {"", {}},
        {"t1.1.2000", {'t', '1', '.', '1', '.', '2', '0', '0', '0'}},
        {"{Enter}{Esc}{Backspace}{Tab}", {13, 27, 8, 9}},
        {"{F1}{F10}{F11}{F12}", {0, 59, 0, 68, 0, 133, 0, 134}},
        {"{Up}{Down}{Left}{Right}", {0, 72, 0, 80, 0, 75, 0, 77}},
        {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
        {"{enter}{ESC}{f2}", {13, 27, 0, 60}},
        {"{{", {'{'}},
        {"a{{b}", {'a', '{', 'b', '}'}},
        {"}", {'}'}},
        {"{Code:0}{Code:255}{Code:10}", {0, 255, 10}},
        {"ä ö ü Ä Ö Ü ß °", {132, ' ', 148, ' ', 129, ' ', 142, ' ', 153, ' ', 154, ' ', 225, ' ', 248}},
        {"€", {'?'}},  // outside CP437
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(bytesOf(c.script), c.bytes) << c.script;
        EXPECT_TRUE(plat::parseKeyScript(c.script).warnings.empty()) << c.script;
    }
}

TEST(KeyScript, BadBracesAreTypedLiterallyWithAWarning) {
    const ByteCase cases[] = {
        {"{Foo", {'{', 'F', 'o', 'o'}},
        {"{Foo}x", {'{', 'F', 'o', 'o', '}', 'x'}},
        {"{", {'{'}},
        {"{}", {'{', '}'}},
        {"{F13}", {'{', 'F', '1', '3', '}'}},
        {"{Wait:}", {'{', 'W', 'a', 'i', 't', ':', '}'}},
        {"{Wait:-1}", {'{', 'W', 'a', 'i', 't', ':', '-', '1', '}'}},
        {"{Wait:1e3}", {'{', 'W', 'a', 'i', 't', ':', '1', 'e', '3', '}'}},
        {"{Code:256}", {'{', 'C', 'o', 'd', 'e', ':', '2', '5', '6', '}'}},
        // an unclosed brace ends at the next one, which is read normally
        {"{Ent{Enter}", {'{', 'E', 'n', 't', 13}},
    };
    for (const ByteCase& c : cases) {
        const plat::KeyScript s = plat::parseKeyScript(c.script);
        EXPECT_EQ(bytesOf(c.script), c.bytes) << c.script;
        ASSERT_EQ(s.warnings.size(), 1u) << c.script;
    }
}

TEST(KeyScript, WaitsCarryTheirSeconds) {
    const plat::KeyScript s = plat::parseKeyScript("a{Wait:2.5}{wait:0}{Wait:10}b");
    ASSERT_EQ(s.tokens.size(), 5u);
    EXPECT_EQ(s.tokens[0].byte, 'a');
    EXPECT_EQ(s.tokens[1].kind, KeyToken::Kind::Wait);
    EXPECT_DOUBLE_EQ(s.tokens[1].seconds, 2.5);
    EXPECT_DOUBLE_EQ(s.tokens[2].seconds, 0.0);
    EXPECT_DOUBLE_EQ(s.tokens[3].seconds, 10.0);
    EXPECT_EQ(s.tokens[4].byte, 'b');
}

TEST(KeyScript, WrittenFormReadsBackToTheSameTokens) {
    const char* scripts[] = {
        "t1.1.2000{Enter}{Esc}",
        "{F1}{F12}{Up}{Del}{Backspace}{Tab}",
        "äöüÄÖÜß°{{}",
        "{Code:0}{Code:1}{Code:127}{Code:0}{Code:200}x",  // a lone 0 before an unnamed scan code
        "{Wait:1.25}a{Wait:0}",
        "{Foo",
    };
    for (const char* script : scripts) {
        const plat::KeyScript first = plat::parseKeyScript(script);
        const std::string written = plat::formatKeyScript(first.tokens);
        const plat::KeyScript again = plat::parseKeyScript(written);
        EXPECT_TRUE(again.warnings.empty()) << written;
        ASSERT_EQ(again.tokens.size(), first.tokens.size()) << script << " -> " << written;
        for (size_t i = 0; i < first.tokens.size(); ++i) {
            EXPECT_EQ(again.tokens[i].kind, first.tokens[i].kind) << written;
            EXPECT_EQ(again.tokens[i].byte, first.tokens[i].byte) << written;
            EXPECT_NEAR(again.tokens[i].seconds, first.tokens[i].seconds, 1e-3) << written;
        }
    }
    EXPECT_EQ(plat::formatKeyScript(plat::parseKeyScript("a{F1}{Enter}ä").tokens), "a{F1}{Enter}ä");
}

}  // namespace
