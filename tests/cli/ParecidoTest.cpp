// SPDX-License-Identifier: MIT
// A mistyped option, action or format names the word that was meant, and only when it is close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Argumentos.h"
#include "Parecido.h"

namespace {

struct Edicao {
    const char* a;
    const char* b;
    std::size_t distancia;
};

class DistanciaTest : public ::testing::TestWithParam<Edicao> {};

TEST_P(DistanciaTest, CountsTheFewestEditsBothWays)
{
    EXPECT_EQ(Distancia(GetParam().a, GetParam().b), GetParam().distancia);
    EXPECT_EQ(Distancia(GetParam().b, GetParam().a), GetParam().distancia);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanciaTest,
                         ::testing::Values(Edicao{"", "", 0}, Edicao{"", "abc", 3}, Edicao{"search", "search", 0},
                                           Edicao{"ab", "ba", 1},               // neighbours swapped
                                           Edicao{"--verison", "--version", 1}, // the swap, inside a word
                                           Edicao{"kitten", "sitting", 3}, Edicao{"scenaro", "scenario", 1},
                                           Edicao{"ca", "abc", 3})); // a swapped pair is not edited again

// What a user typed, and the message's end: the word meant, or the list of words when none is close.
struct Engano {
    std::vector<std::string> argumentos;
    std::string fim;
};

class EnganoTest : public ::testing::TestWithParam<Engano> {};

TEST_P(EnganoTest, NamesTheClosestWordOnlyWhenClose)
{
    try {
        LerArgumentos(GetParam().argumentos);
        FAIL() << "accepted";
    } catch (const EArgumentoInvalido& e) {
        const std::string& fim = GetParam().fim;
        ASSERT_GE(e.mensagem.size(), fim.size()) << e.mensagem;
        EXPECT_EQ(e.mensagem.substr(e.mensagem.size() - fim.size()), fim) << e.mensagem;
        EXPECT_EQ(e.mensagem.find('\n'), std::string::npos) << "one line";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnganoTest,
    ::testing::Values(Engano{{"--verison", "scenario"}, "'--verison' (did you mean '--version'?)"},
                      Engano{{"-version"}, "(did you mean '--version'?)"},
                      Engano{{"--stat", "scenario"}, "(did you mean '--stats'?)"},
                      Engano{{"--fromat=csv", "scenario"}, "'--fromat=csv' (did you mean '--format'?)"},
                      Engano{{"--quite", "scenario"}, "(did you mean '--quiet'?)"},
                      Engano{{"--colour", "scenario"}, "unknown option '--colour'"},
                      Engano{{"--h", "scenario"}, "unknown option '--h'"},
                      Engano{{"scenaro"}, "'scenaro' (did you mean 'scenario'?)"},
                      Engano{{"scenario", "serch"}, "'serch' (did you mean 'search'?)"},
                      Engano{{"scenario", "sea"}, "'sea' (use scenario or search)"},
                      Engano{{"xyz"}, "'xyz' (use scenario or search)"},
                      Engano{{"--format", "jsn", "scenario"}, "'jsn' (did you mean 'json'?)"},
                      Engano{{"--format", "xml", "scenario"}, "'xml' (use table, csv, json, jsonl or none)"}));

} // namespace
