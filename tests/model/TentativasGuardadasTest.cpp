// SPDX-License-Identifier: MIT
// The picture's compact store of trials gives back every trial exactly as it was added: each
// figure, the long doubles bit for bit, the houses' row, across every kind of boundary between
// the levels it shares figures over.
#include <gtest/gtest.h>

#include <algorithm>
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
        TLinhaDeRastro l{.cenario = static_cast<std::uint64_t>(c.cenario),
                         .busca = static_cast<std::uint64_t>(c.busca),
                         .tentativa = {},
                         .diferentes = c.diferentes};
        const auto n = static_cast<std::int32_t>(i);
        TTentativa& t = l.tentativa;
        t.nivel = c.nivel;
        t.temperatura = c.temperatura;
        t.a = n;
        t.b = -n - 1;
        t.nA = 1000 + n;
        t.nB = 2000 + n;
        t.custoAnterior = 5000 + n;
        t.custoNovo = 5050 - n;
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

namespace {

// A trial of search `busca` (scenario 1), the `k`-th of its three levels' worth of trials: its
// draw and the houses' figures vary with both, so that a trial read back wrong shows.
TLinhaDeRastro TentativaDaBusca(int busca, std::int32_t k, std::int32_t porBusca)
{
    TLinhaDeRastro l{.cenario = 1,
                     .busca = static_cast<std::uint64_t>(busca),
                     .tentativa = {},
                     .diferentes = {busca % 7, k, 12 - k}};
    TTentativa& t = l.tentativa;
    t.nivel = k / 3 + 1;
    t.temperatura = 1000.0L / (1 << (k / 3));
    t.sorteouFracao = (k + busca) % 4 != 0;
    // Draws spread over [0, 1) by a multiplicative hash of the trial's place.
    t.r = static_cast<std::int32_t>(static_cast<std::uint64_t>(busca * 1000 + k) * std::uint64_t{2654435761} %
                                    std::uint64_t{100000000});
    t.x = static_cast<long double>(t.r) / 100000000.0L;
    t.y = 1;
    t.mantida = t.x < 0.5L;
    t.custoAnterior = t.custoNovo = 5000;
    t.sorteios = busca * porBusca + k; // tells each trial of the run apart
    return l;
}

} // namespace

// However long the run, the store holds every trial of the last 50 searches, reads them back as
// added, refuses older ones with a clear error, and keeps a bounded number of summaries that
// still cover the whole run, each standing for as many searches, the last being the last search.
class TentativasGuardadasLimitadas : public testing::TestWithParam<int> {};

TEST_P(TentativasGuardadasLimitadas, HoldTheLastSearchesAndABoundedSummary)
{
    constexpr std::int32_t kPorBusca = 6;
    constexpr std::int32_t kUmaDiferenca = 50;
    const int buscas = GetParam();
    TTentativasGuardadas g;
    for (int b = 1; b <= buscas; ++b)
        for (std::int32_t k = 0; k < kPorBusca; ++k)
            g.push_back(TentativaDaBusca(b, k, kPorBusca), kUmaDiferenca);

    const auto guardadas =
        std::min<std::size_t>(static_cast<std::size_t>(buscas), TTentativasGuardadas::kBuscasGuardadas);
    ASSERT_EQ(g.size(), static_cast<std::size_t>(buscas * kPorBusca)) << "trials keep their place in the run";
    ASSERT_EQ(g.size() - g.Primeira(), guardadas * kPorBusca) << "only the last searches' trials are held";
    for (std::size_t i = g.Primeira(); i < g.size(); ++i) {
        const int busca = static_cast<int>(i / kPorBusca) + 1;
        const auto k = static_cast<std::int32_t>(i % kPorBusca);
        ASSERT_NO_FATAL_FAILURE(EsperarIgual(g[i], TentativaDaBusca(busca, k, kPorBusca), i));
    }
    EXPECT_EQ(g.begin().Indice(), g.Primeira()) << "a walk starts at the first kept trial";
    if (g.Primeira() > 0) {
        EXPECT_THROW(g[g.Primeira() - 1], std::out_of_range);
        EXPECT_THROW(g.Diferentes(0, 0), std::out_of_range);
    }

    const std::vector<TBuscaNoPercurso>& resumos = g.Buscas();
    EXPECT_EQ(g.NumeroDeBuscas(), static_cast<std::size_t>(buscas));
    EXPECT_LE(resumos.size(), TTentativasGuardadas::kResumosNoMaximo);
    ASSERT_FALSE(resumos.empty());
    std::size_t tentativa = 0, ordem = 0;
    for (std::size_t r = 0; r < resumos.size(); ++r) {
        const TBuscaNoPercurso& b = resumos[r];
        SCOPED_TRACE(testing::Message() << "summary " << r);
        EXPECT_EQ(b.inicio, tentativa);
        EXPECT_EQ(b.ordem, ordem);
        EXPECT_EQ(b.fim - b.inicio, b.juntas * kPorBusca);
        EXPECT_EQ(b.primeiraBusca, static_cast<int>(b.ordem) + 1);
        EXPECT_EQ(b.busca, static_cast<int>(b.ordem + b.juntas)) << "its figures are its last search's";
        if (r + 1 < resumos.size()) {
            EXPECT_EQ(b.juntas, resumos.front().juntas) << "every whole summary spans as many searches";
        }
        tentativa = b.fim;
        ordem += b.juntas;
    }
    EXPECT_EQ(tentativa, g.size());
    EXPECT_EQ(ordem, static_cast<std::size_t>(buscas));
    // The last search summed up from its own trials.
    const TBuscaNoPercurso& ultima = resumos.back();
    int sorteadas = 0, mantidas = 0;
    for (std::int32_t k = 0; k < kPorBusca; ++k) {
        const TTentativa t = TentativaDaBusca(buscas, k, kPorBusca).tentativa;
        sorteadas += t.sorteouFracao ? 1 : 0;
        mantidas += t.sorteouFracao && t.mantida ? 1 : 0;
    }
    EXPECT_EQ(ultima.sorteadas, sorteadas);
    EXPECT_EQ(ultima.mantidas, mantidas);
    EXPECT_EQ(ultima.diferentesAoFim, TentativaDaBusca(buscas, kPorBusca - 1, kPorBusca).diferentes);
}

INSTANTIATE_TEST_SUITE_P(Searches, TentativasGuardadasLimitadas, testing::Values(1, 50, 51, 4096, 4097, 100000));

namespace {

// Trial `i` of one search of ten trials a level, six houses: written into `l`, so that ten
// million of them make no ten million rows.
void TentativaLonga(std::size_t i, TLinhaDeRastro& l)
{
    const auto n = static_cast<std::int32_t>(i % 1000003);
    l.cenario = l.busca = 1;
    l.tentativa.nivel = static_cast<std::int32_t>(i / 10) + 1;
    l.tentativa.temperatura = 1e7L / l.tentativa.nivel;
    l.tentativa.sorteouFracao = i % 3 != 0;
    l.tentativa.r = n;
    l.tentativa.x = static_cast<long double>(n) / 1000003.0L;
    l.tentativa.mantida = l.tentativa.x < 0.5L;
    l.tentativa.sorteios = n;
    l.diferentes.assign({n % 13, 12, n % 7, 10, 9, n % 5});
}

} // namespace

// One search of ten million trials holds no more room than one of a few times the bound on kept
// trials: only the last ones are kept, read back as added, and the search's summary still counts
// every trial.
TEST(TentativasGuardadas, OneSearchOfTenMillionTrialsStaysInABoundedRoom)
{
    constexpr std::size_t kTentativas = 10'000'000;
    constexpr std::size_t kLimite = TTentativasGuardadas::kTentativasNoMaximo;
    TTentativasGuardadas g;
    TLinhaDeRastro l;
    std::size_t bytesAoLimite = 0, maisBytes = 0;
    int sorteadas = 0;
    for (std::size_t i = 0; i < kTentativas; ++i) {
        TentativaLonga(i, l);
        sorteadas += l.tentativa.sorteouFracao ? 1 : 0;
        g.push_back(l, 50);
        if ((i + 1) % kLimite == 0) {
            if (i + 1 == 2 * kLimite)
                bytesAoLimite = g.BytesGuardados();
            maisBytes = std::max(maisBytes, g.BytesGuardados());
        }
    }
    ASSERT_EQ(g.size(), kTentativas) << "trials keep their place in the run";
    EXPECT_EQ(g.size() - g.Primeira(), kLimite) << "only the last trials are kept";
    // Past the bound the room stays what it was (a level cut at the front is one record more).
    EXPECT_GT(bytesAoLimite, kLimite * 6 * sizeof(std::int32_t));
    EXPECT_LE(maisBytes, bytesAoLimite + bytesAoLimite / 100);

    TLinhaDeRastro dada;
    for (const std::size_t i : {g.Primeira(), g.Primeira() + 1, g.Primeira() + 9, kTentativas - 1}) {
        TentativaLonga(i, dada);
        ASSERT_NO_FATAL_FAILURE(EsperarIgual(g[i], dada, i));
    }
    EXPECT_THROW(g[g.Primeira() - 1], std::out_of_range);
    std::size_t andadas = 0;
    for (auto it = g.begin(); it != g.end(); ++it, ++andadas) // the walk follows the cut level
        ASSERT_EQ(it.Tentativa().nivel, static_cast<std::int32_t>(it.Indice() / 10) + 1) << "trial " << it.Indice();
    EXPECT_EQ(andadas, kLimite);

    ASSERT_EQ(g.Buscas().size(), 1u);
    const TBuscaNoPercurso& busca = g.Buscas().front();
    EXPECT_EQ(busca.fim - busca.inicio, kTentativas);
    EXPECT_EQ(busca.sorteadas, sorteadas);
    EXPECT_EQ(busca.niveis, static_cast<std::int32_t>(kTentativas / 10));
    EXPECT_EQ(busca.diferentesAoFim, dada.diferentes);
}

// Each search's summary counts what its trials say: draws, kept ones, the draws below what an
// exchange costing one more mismatch (or ten more) would have met at their level, its
// temperatures and levels, and the houses after its last trial. The store's own figures (most
// houses, whether any cost changed) follow the trials too.
TEST(TentativasGuardadas, SumEachSearchUpFromItsTrials)
{
    constexpr std::int32_t kPorBusca = 9;
    constexpr std::int32_t kUmaDiferenca = 50;
    TTentativasGuardadas g;
    std::vector<TLinhaDeRastro> linhas;
    for (int b = 1; b <= 3; ++b)
        for (std::int32_t k = 0; k < kPorBusca; ++k) {
            linhas.push_back(TentativaDaBusca(b, k, kPorBusca));
            g.push_back(linhas.back(), kUmaDiferenca);
        }
    EXPECT_FALSE(g.CustoMudou());
    EXPECT_EQ(g.MaisCasas(), 3u);
    ASSERT_EQ(g.Buscas().size(), 3u);
    for (const TBuscaNoPercurso& b : g.Buscas()) {
        SCOPED_TRACE(testing::Message() << "search " << b.busca);
        int sorteadas = 0, mantidas = 0, abaixoDeUma = 0, abaixoDeDez = 0, niveis = 0;
        long double menor = 1e30L, maior = 0;
        for (std::size_t i = b.inicio; i < b.fim; ++i) {
            const TTentativa& t = linhas[i].tentativa;
            EXPECT_EQ(linhas[i].busca, b.busca);
            menor = std::min(menor, t.temperatura);
            maior = std::max(maior, t.temperatura);
            niveis = std::max(niveis, t.nivel);
            if (!t.sorteouFracao)
                continue;
            ++sorteadas;
            mantidas += t.mantida ? 1 : 0;
            abaixoDeUma += t.x < std::exp(-kUmaDiferenca / t.temperatura) ? 1 : 0;
            abaixoDeDez += t.x < std::exp(-10 * kUmaDiferenca / t.temperatura) ? 1 : 0;
        }
        EXPECT_EQ(b.fim - b.inicio, static_cast<std::size_t>(kPorBusca));
        EXPECT_EQ((std::vector{b.sorteadas, b.mantidas, b.abaixoDeUma, b.abaixoDeDez, b.niveis}),
                  (std::vector{sorteadas, mantidas, abaixoDeUma, abaixoDeDez, niveis}));
        EXPECT_GT(b.abaixoDeUma, b.abaixoDeDez) << "the fixture must tell the two thresholds apart";
        EXPECT_EQ(b.menorTemperatura, menor);
        EXPECT_EQ(b.maiorTemperatura, maior);
        EXPECT_EQ(b.diferentesAoFim, linhas[b.fim - 1].diferentes);
    }
    TLinhaDeRastro mudou = TentativaDaBusca(4, 0, kPorBusca);
    mudou.tentativa.custoNovo = 3300;
    mudou.diferentes.push_back(1);
    g.push_back(mudou, kUmaDiferenca);
    EXPECT_TRUE(g.CustoMudou());
    EXPECT_EQ(g.MaisCasas(), 4u);

    g.clear();
    EXPECT_TRUE(g.Buscas().empty());
    EXPECT_EQ(g.NumeroDeBuscas(), 0u);
    EXPECT_FALSE(g.CustoMudou());
}
