// SPDX-License-Identifier: MIT
// The picture's compact store of trials gives back every trial exactly as it was added: each
// figure, the long doubles bit for bit, the houses' row, across every kind of boundary between
// the levels it shares figures over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "TentativasGuardadas.h"

namespace {

bool MesmosBits(long double a, long double b)
{
    // Only the bytes that hold the value: x86-64's long double leaves six of its sixteen unused.
    return std::memcmp(&a, &b, estendido::kLongDoubleE80 ? 10 : sizeof(long double)) == 0;
}

void EsperarIgual(const TLinhaDeRastro& lida, const TLinhaDeRastro& dada, std::size_t i)
{
    SCOPED_TRACE(testing::Message() << "trial " << i);
    const TTentativa &t = lida.tentativa, &u = dada.tentativa;
    EXPECT_EQ(lida.cenario, dada.cenario);
    EXPECT_EQ(lida.busca, dada.busca);
    EXPECT_EQ(lida.diferentes, dada.diferentes);
    EXPECT_EQ(t.nivel, u.nivel);
    EXPECT_TRUE(MesmosBits(t.temperatura, u.temperatura));
    EXPECT_TRUE(MesmosBits(t.x, u.x));
    EXPECT_TRUE(MesmosBits(t.y, u.y));
    EXPECT_EQ((std::vector{t.a, t.b, t.nA, t.nB, t.custoAnterior, t.custoNovo, t.r, t.melhorCusto, t.sorteios}),
              (std::vector{u.a, u.b, u.nA, u.nB, u.custoAnterior, u.custoNovo, u.r, u.melhorCusto, u.sorteios}));
    EXPECT_EQ((std::vector{t.sorteouFracao, t.mantida, t.novoMelhor}),
              (std::vector{u.sorteouFracao, u.mantida, u.novoMelhor}));
}

// Trials whose shared figures change one at a time: each row starts a level (or not) for
// a different reason.
std::vector<TLinhaDeRastro> Linhas()
{
    struct Caso {
        int cenario, busca;
        std::int32_t nivel;
        long double temperatura;
        std::vector<std::int32_t> diferentes;
    };
    const long double quente = 1e7L / 3; // a value a double cannot hold
    // One ulp below half of it: the same value once rounded to a double.
    const long double menos = std::nextafter(quente * 0.5L, 0.0L);
    const std::vector<Caso> casos{
        {1, 1, 1, quente, {12, 9, 10, 10, 12, 12}},
        {1, 1, 1, quente, {11, 9, 10, 10, 12, 13}},        // same level
        {1, 1, 2, quente, {11, 9, 10, 10, 12, 13}},        // the level number alone
        {1, 1, 2, quente * 0.5L, {11, 9, 10, 10, 12, 13}}, // the temperature alone
        {1, 1, 2, menos, {11, 9, 10, 10, 12, 13}},         // one ulp lower alone
        {1, 1, 2, menos, {1}},                             // the number of houses alone
        {1, 1, 2, menos, {}},                              // no house at all
        {1, 2, 2, menos, {}},                              // the search alone
        {2, 2, 2, menos, {}},                              // the scenario alone
        {2, 2, 2, menos, {4, 5}},
        {2, 2, 2, menos, {6, 7}},
    };
    std::vector<TLinhaDeRastro> linhas;
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        TLinhaDeRastro l{.cenario = c.cenario, .busca = c.busca, .tentativa = {}, .diferentes = c.diferentes};
        const auto n = static_cast<std::int32_t>(i);
        TTentativa& t = l.tentativa;
        t.nivel = c.nivel;
        t.temperatura = c.temperatura;
        t.a = n;
        t.b = -n - 1;
        t.nA = 1000 + n;
        t.nB = 2000 + n;
        t.custoAnterior = 3250 + n;
        t.custoNovo = 3300 - n;
        t.r = 99999999 - n;
        t.melhorCusto = 3000 + n;
        t.sorteios = 2 + n;
        t.x = static_cast<long double>(t.r) / 100000000.0L;
        t.y = 1.0L / (3 + n);
        t.sorteouFracao = (i & 1) != 0;
        t.mantida = (i & 2) != 0;
        t.novoMelhor = (i & 4) != 0;
        linhas.push_back(l);
    }
    return linhas;
}

} // namespace

TEST(TentativasGuardadas, GiveBackEveryTrialAsAdded)
{
    const std::vector<TLinhaDeRastro> linhas = Linhas();
    TTentativasGuardadas guardadas;
    for (const TLinhaDeRastro& l : linhas)
        guardadas.push_back(l);
    ASSERT_EQ(guardadas.size(), linhas.size());
    std::size_t i = 0;
    for (const TLinhaDeRastro& l : guardadas) { // in order, through the iterator
        EsperarIgual(l, linhas[i], i);
        ++i;
    }
    EXPECT_EQ(i, linhas.size());
    for (auto it = guardadas.begin(); it != guardadas.end(); ++it) { // and part by part, without a copy
        const TLinhaDeRastro& l = linhas[it.Indice()];
        TLinhaDeRastro lida{
            .cenario = it.Cenario(), .busca = it.Busca(), .tentativa = it.Tentativa(), .diferentes = {}};
        for (std::size_t h = 0; h < it.Casas(); ++h)
            lida.diferentes.push_back(it.Diferentes(h));
        EsperarIgual(lida, l, it.Indice());
    }
    for (std::size_t j = linhas.size(); j-- > 0;) { // and out of order, by place
        EsperarIgual(guardadas[j], linhas[j], j);
        ASSERT_EQ(guardadas.Casas(j), linhas[j].diferentes.size());
        for (std::size_t h = 0; h < linhas[j].diferentes.size(); ++h)
            EXPECT_EQ(guardadas.Diferentes(j, h), linhas[j].diferentes[h]) << "trial " << j << ", house " << h;
    }
    EsperarIgual(guardadas.front(), linhas.front(), 0);
    EsperarIgual(guardadas.back(), linhas.back(), linhas.size() - 1);
    EXPECT_THROW(guardadas.at(linhas.size()), std::out_of_range);

    guardadas.clear();
    EXPECT_TRUE(guardadas.empty());
    guardadas.push_back(linhas[3]);
    EsperarIgual(guardadas.at(0), linhas[3], 0);
}
