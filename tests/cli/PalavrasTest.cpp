// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Palavras.h"

namespace {

// Fixes how text typed by a user is shown back in messages. Legivel is run over pairs of input and
// expected output: readable UTF-8 stays, while control, invisible and malformed bytes become
// visible escapes, and long text is cut. The last test checks that a whole message about an
// unknown action stays short however long the word is.
class Legiveis : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(Legiveis, ShowUsersTextSafelyOnATerminal)
{
    EXPECT_EQ(Legivel(GetParam().first), GetParam().second);
}

// Escapes are written byte by byte: U+00A0, the bytes c2 a0, comes out as the eight characters
// \xc2\xa0. The NUL row passes its length, since a plain literal would end at the zero. The
// literal before 'arch' is split because a hex escape would take in the 'a' as another digit.
// Forty letters pass whole; the forty-first is replaced by an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Casos, Legiveis,
    testing::Values(std::pair<std::string, std::string>{"search", "search"},
                    std::pair<std::string, std::string>{"Solução", "Solução"},              // UTF-8 stays
                    std::pair<std::string, std::string>{std::string("a\0b", 3), "a\\x00b"}, // NUL
                    std::pair<std::string, std::string>{"a\x1b[2Jb", "a\\x1b[2Jb"},         // escape sequence
                    std::pair<std::string, std::string>{"\x7f", "\\x7f"},
                    std::pair<std::string, std::string>{"\xc2\x85", "\\xc2\\x85"}, // C1 control
                    // The C1 range's edges: U+0080 and U+009F are controls, U+00A1 is text.
                    std::pair<std::string, std::string>{"a\xc2\x80", "a\\xc2\\x80"},
                    std::pair<std::string, std::string>{"a\xc2\x9f", "a\\xc2\\x9f"},
                    std::pair<std::string, std::string>{"a\xc2\xa1", "a\xc2\xa1"},
                    // Invisible: a no-break space, a byte-order mark, a zero-width space, a
                    // right-to-left override; a visible neighbour of theirs stays.
                    std::pair<std::string, std::string>{"a\xc2\xa0", "a\\xc2\\xa0"},
                    std::pair<std::string, std::string>{"se\xef\xbb\xbf"
                                                        "arch",
                                                        "se\\xef\\xbb\\xbfarch"},
                    std::pair<std::string, std::string>{"\xe2\x80\x8b", "\\xe2\\x80\\x8b"},
                    std::pair<std::string, std::string>{"\xe2\x80\xae", "\\xe2\\x80\\xae"},
                    std::pair<std::string, std::string>{"\xe2\x80\x90", "\xe2\x80\x90"},
                    std::pair<std::string, std::string>{"\x7e\x1f", "~\\x1f"},
                    std::pair<std::string, std::string>{"\xff\xfe", "\\xff\\xfe"}, // not UTF-8
                    std::pair<std::string, std::string>{"\xe2\x82", "\\xe2\\x82"}, // cut short
                    std::pair<std::string, std::string>{"\xc0\xaf", "\\xc0\\xaf"}, // overlong
                    std::pair<std::string, std::string>{std::string(41, 'a'), std::string(40, 'a') + "…"},
                    std::pair<std::string, std::string>{std::string(40, 'a'), std::string(40, 'a')}));

TEST(Palavras, AMessageAboutAHugeWordStaysShort)
{
    // A word cut as in the row of 41 letters takes 43 bytes, 40 letters and a three-byte ellipsis,
    // which leaves up to 76 for the rest of the message.
    const std::string mensagem = AcaoDesconhecida(std::string(50'000'000, 'x'));
    EXPECT_LT(mensagem.size(), 120u);
    EXPECT_NE(mensagem.find("…' (use scenario or search)"), std::string::npos);
}

} // namespace
