// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "LeitorDeAcoes.h"

namespace {

// A stream of the given bytes, handed over `pedaco` bytes a read, as a pipe hands them over.
TLeitorDeAcoes::TFonte DoTexto(std::string texto, std::size_t pedaco = 7)
{
    // The closure owns the text and its position, hence `mutable`: each call goes on where the
    // last one stopped.
    return [texto = std::move(texto), lido = std::size_t{0}, pedaco](char* destino, std::size_t maximo) mutable {
        // The least of the piece size, the room offered and what is left. Once the text is used up
        // this is 0, which the reader takes as the end of the stream.
        const std::size_t n = std::min({pedaco, maximo, texto.size() - lido});
        std::memcpy(destino, texto.data() + lido, n);
        lido += n;
        return n;
    };
}

// Reads until Proxima returns an empty optional; a bad word's exception passes through to the
// caller.
std::vector<TAcao> LerTodas(TLeitorDeAcoes& leitor)
{
    std::vector<TAcao> acoes;
    while (const auto acao = leitor.Proxima())
        acoes.push_back(*acao);
    return acoes;
}

TEST(TLeitorDeAcoes, WordsSeparatedByBlanksAndLines)
{
    // At the default 7 bytes a read, the 8 letters of the first word already span two reads. Runs
    // of blanks and empty lines yield no action, and the last word is ended by the stream itself.
    TLeitorDeAcoes leitor(DoTexto("scenario search\n\n  search\tscenario  \nsearch"), "t");
    EXPECT_EQ(LerTodas(leitor),
              (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca, TAcao::Busca, TAcao::Cenario, TAcao::Busca}));
}

struct Ruim {
    const char* texto;
    // Counted from 1, with blank and comment lines included.
    std::size_t linha;
    const char* mensagem;
    std::size_t antes; // actions read before the bad word
};

class PalavrasRuins : public ::testing::TestWithParam<Ruim> {};

TEST_P(PalavrasRuins, StopTheReadingAtTheirLine)
{
    // However the stream is cut into reads: words, marks and comments may straddle two reads.
    for (const std::size_t pedaco : {std::size_t{1}, std::size_t{7}, TLeitorDeAcoes::kTamanhoDoBuffer}) {
        SCOPED_TRACE(pedaco);
        TLeitorDeAcoes leitor(DoTexto(GetParam().texto, pedaco), "t");
        // Declared outside the try so that the count survives the exception.
        std::size_t lidas = 0;
        try {
            while (leitor.Proxima())
                ++lidas;
            // Unlike FAIL, this does not return, so the remaining piece sizes still run.
            ADD_FAILURE() << "read to the end";
        } catch (const EAcaoInvalida& e) {
            EXPECT_EQ(e.linha, GetParam().linha);
            EXPECT_NE(e.mensagem.find(GetParam().mensagem), std::string::npos) << e.mensagem;
        }
        // Actions before the bad word are handed over first: the stream is not checked as a whole
        // beforehand.
        EXPECT_EQ(lidas, GetParam().antes);
    }
}

// In the row with 'dance', the comment, the empty line and the line of blanks are 1 to 3, the
// scenario is on 4, '#y' on 5 and the bad word on 6. A byte-order mark is passed over only at the
// very start; after 'scenario ' the same bytes belong to the word. The last row keeps a longer
// word from being taken for the action it begins with.
INSTANTIATE_TEST_SUITE_P(Cases, PalavrasRuins,
                         ::testing::Values(Ruim{"scenario\nsearch\nsaerch\n", 3, "unknown action 'saerch'", 2},
                                           Ruim{"\n\nsearch scenario", 3, "needs a scenario first", 0},
                                           Ruim{"scenario --stats", 1, "unknown action '--stats'", 1},
                                           Ruim{"# a comment\nscenario sce\x01nario", 2, "'sce\\x01nario'", 1},
                                           Ruim{"\xEF\xBB\xBFsearch", 1, "needs a scenario first", 0},
                                           Ruim{"# c\n\n \t\r\nscenario #x\n#y\n dance", 6, "'dance'", 1},
                                           Ruim{"scenario \xEF\xBB\xBFsearch", 1,
                                                "unknown action '\\xef\\xbb\\xbfsearch'", 1},
                                           Ruim{"scenario\nscenarios", 2, "unknown action 'scenarios' ", 1}));

TEST(TLeitorDeAcoes, PassesOverAByteOrderMarkAndComments)
{
    // Pieces of 1 and 2 bytes split the three-byte mark between reads, while 64 holds the whole
    // text of 62 bytes in one.
    for (const std::size_t pedaco : {std::size_t{1}, std::size_t{2}, std::size_t{64}}) {
        TLeitorDeAcoes leitor(
            DoTexto("\xEF\xBB\xBFscenario # the first\n# a whole line\nsearch#no blank needed\n", pedaco), "t");
        EXPECT_EQ(LerTodas(leitor), (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca})) << pedaco;
    }
}

// A word is acted on as soon as what follows it ends it: a pipe's writer that pauses after
// "scenario " sees its view at once, not when the line or the stream ends.
TEST(TLeitorDeAcoes, ActsOnAWordAsSoonAsItEnds)
{
    // The three things that can end a word: a blank, a line's end and the start of a comment.
    for (const char* const fim : {" ", "\n", "#"}) {
        int leituras = 0;
        TLeitorDeAcoes leitor(
            [&](char* destino, std::size_t) {
                ++leituras;
                EXPECT_EQ(leituras, 1) << "read again before the word that had ended was handed over";
                const std::string pedaco = std::string("scenario") + fim;
                std::memcpy(destino, pedaco.data(), pedaco.size());
                return pedaco.size();
            },
            "t");
        EXPECT_EQ(leitor.Proxima(), TAcao::Cenario);
        EXPECT_EQ(leituras, 1);
    }
}

// An endless word (/dev/zero, gigabytes with no blank) is refused once it is longer than any
// action, after a bounded read, with a short message that shows it cut.
TEST(TLeitorDeAcoes, RefusesAnEndlessWordEarlyWithACutMessage)
{
    // The zero byte is tried too, as it must count as part of a word, neither a blank nor the end
    // of the text.
    for (const char byte : {'x', '\0'}) {
        std::size_t lidos = 0;
        TLeitorDeAcoes leitor(
            [&](char* destino, std::size_t maximo) {
                std::memset(destino, byte, maximo);
                lidos += maximo;
                // A stop for a reader that would go on for ever: this exception is not the type
                // caught below, so the test fails instead of hanging.
                if (lidos > (std::size_t{1} << 30))
                    throw EErroDeLeitura{"read a gigabyte of one word"};
                return maximo;
            },
            "t");
        try {
            leitor.Proxima();
            ADD_FAILURE() << "an endless word was taken";
        } catch (const EAcaoInvalida& e) {
            EXPECT_EQ(e.linha, 1u);
            EXPECT_LT(e.mensagem.size(), 300u) << e.mensagem;
            // The ellipsis stands inside the closing quote, marking the word as cut, and the list
            // of valid actions still follows.
            EXPECT_NE(e.mensagem.find("…' (use"), std::string::npos) << e.mensagem;
        }
        // The source fills all the room it is offered, so this total is also what the reader asked
        // for: one buffer at most.
        EXPECT_LE(lidos, TLeitorDeAcoes::kTamanhoDoBuffer);
    }
}

TEST(TLeitorDeAcoes, HandsOnAFailedReadWithItsReason)
{
    int leituras = 0;
    TLeitorDeAcoes leitor(
        [&](char* destino, std::size_t) -> std::size_t {
            // The first call succeeds and the next throws, so the action already read must come
            // out before the error does.
            if (leituras++ > 0)
                throw EErroDeLeitura{"Input/output error"};
            // Eight letters and the newline, without the literal's terminating zero.
            std::memcpy(destino, "scenario\n", 9);
            return 9;
        },
        "t");
    EXPECT_EQ(leitor.Proxima(), TAcao::Cenario);
    try {
        // An empty optional here would look like a normal end and hide that input was lost.
        leitor.Proxima();
        ADD_FAILURE() << "a failed read taken for the end";
    } catch (const EErroDeLeitura& e) {
        EXPECT_EQ(e.motivo, "Input/output error");
    }
}

} // namespace
