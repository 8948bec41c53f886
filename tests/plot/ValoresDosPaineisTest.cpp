// SPDX-License-Identifier: MIT
// The values a panel's lines show, read back from the panel laid out: each line's points, taken
// from pixels to the axes' units through the plot area the panel reports, against the
// figures worked out here from the run's own trials.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "CorridaDeTeste.h"
#include "MedidasDoGrafico.h"
#include "Paineis.h"
#include "QuadroDoDesenho.h"

namespace {

// Draws spread over [0, 1), some kept, some undone, some without a draw.
TDadosDoGrafico Corrida(int buscas)
{
    return CorridaDeTeste(buscas, [](std::size_t i, TLinhaDeRastro& linha) {
        linha.tentativa.sorteouFracao = i % 7 != 0;
        linha.tentativa.x = static_cast<long double>((i * 37 + static_cast<std::size_t>(linha.busca)) % 100) / 100;
        linha.tentativa.mantida = i % 3 != 0;
    });
}

// A data line as laid out: its colour, whether dashed, its points in the axes' units.
struct TLinhaLida {
    TCor cor;
    bool tracejada = false;
    std::vector<TPonto> pontos;
};

struct TPainelLido {
    std::vector<TLinhaLida> linhas;
};

// A panel of the picture's width laid out alone: its data lines (those kept inside the plot
// area; the legend's samples are not), taken from pixels back to the axes' units through the
// plot area and ranges the layout reports.
template <class Montar> TPainelLido Desenhar(const TPercurso&, Montar montar)
{
    const TMedidasDoGrafico m;
    TPainel painel("panel", {0, 0, m.largura, 400}, m.Plano());
    montar(painel);
    TDesenho desenho;
    TQuadroDoDesenho quadro(desenho, TIdioma::Ingles, MedidaDeTabela);
    const TCaixa area = painel.Dispor(quadro);
    const TPainelDisposto& p = desenho.paineis.back();
    TPainelLido lido;
    for (const TMarca& marca : desenho.marcas) {
        const auto* linha = std::get_if<TLinhaDoDesenho>(&marca);
        if (linha == nullptr || !linha->recorte)
            continue;
        TLinhaLida lida{linha->cor, linha->tracejada, {}};
        for (const TPonto& q : linha->pontos)
            lida.pontos.push_back({p.xDe + (q.x - area.x) / area.largura * (p.xAte - p.xDe),
                                   p.yDe + (area.Baixo() - q.y) / area.altura * (p.yAte - p.yDe)});
        lido.linhas.push_back(lida);
    }
    return lido;
}

// The line of the given colour and stroke.
const TLinhaLida* Linha(const TPainelLido& painel, const TCor& cor, bool tracejada)
{
    for (const TLinhaLida& l : painel.linhas)
        if (l.cor == cor && l.tracejada == tracejada)
            return &l;
    return nullptr;
}

// Where a stepped line stands at x: the height of its flat piece over x.
double ValorEm(const TLinhaLida& linha, double x)
{
    for (std::size_t i = 1; i < linha.pontos.size(); ++i) {
        const TPonto a = linha.pontos[i - 1], b = linha.pontos[i];
        if (std::abs(a.y - b.y) < 1e-9 && std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x))
            return a.y;
    }
    return NAN;
}

constexpr double kPrecisao = 1e-9; // the layout's pixels, taken back

} // namespace

// Summed up, the chance panel's two lines: for one more mismatch (+50), the chance at each
// search's first (hottest) level and at its last (coldest), the latter always lower.
TEST(ValoresDosPaineis, SummedUpChancesAreEachSearchsFirstAndLastLevels)
{
    constexpr int kBuscas = 53;
    const TDadosDoGrafico dados = Corrida(kBuscas);
    const TPercurso percurso = Percorrer(dados);
    ASSERT_TRUE(percurso.resumido);
    const TPainelLido painel =
        Desenhar(percurso, [&](TPainel& p) { PainelDasChances(p, dados, percurso, TIdioma::Ingles); });
    const TLinhaLida* inicio = Linha(painel, cor::kAzul, false);
    const TLinhaLida* fim = Linha(painel, cor::kAzul, true);
    ASSERT_TRUE(inicio != nullptr && fim != nullptr) << painel.linhas.size() << " lines";
    for (int b = 1; b <= kBuscas; ++b) {
        SCOPED_TRACE(b);
        const double meio = b - 0.5; // the axis counts searches
        const auto chance = [](long double t) { return static_cast<double>(std::exp(-kCustoDeUmaDiferenca / t)); };
        EXPECT_NEAR(ValorEm(*inicio, meio), chance(TemperaturaDeTeste(b, 1)), kPrecisao);
        EXPECT_NEAR(ValorEm(*fim, meio), chance(TemperaturaDeTeste(b, kNiveisPorBusca)), kPrecisao);
        EXPECT_LT(ValorEm(*fim, meio), ValorEm(*inicio, meio));
    }
}

// Level by level, the chance panel's steps: e^(-50 / T) and e^(-500 / T) at each level's T.
TEST(ValoresDosPaineis, ChancesStepLevelByLevel)
{
    const TDadosDoGrafico dados = Corrida(2);
    const TPercurso percurso = Percorrer(dados);
    const TPainelLido painel =
        Desenhar(percurso, [&](TPainel& p) { PainelDasChances(p, dados, percurso, TIdioma::Ingles); });
    const TLinhaLida* mais1 = Linha(painel, cor::kAzul, false);
    const TLinhaLida* mais10 = Linha(painel, cor::kVermelhao, true);
    ASSERT_TRUE(mais1 != nullptr && mais10 != nullptr) << painel.linhas.size() << " lines";
    for (int b = 1; b <= 2; ++b)
        for (int nivel = 1; nivel <= kNiveisPorBusca; ++nivel) {
            SCOPED_TRACE(testing::Message() << "search " << b << ", level " << nivel);
            const double meio =
                (b - 1) * kTentativasPorBusca + (nivel - 1) * kTentativasPorNivel + kTentativasPorNivel / 2.0;
            const long double t = TemperaturaDeTeste(b, nivel);
            EXPECT_NEAR(ValorEm(*mais1, meio), static_cast<double>(std::exp(-kCustoDeUmaDiferenca / t)), kPrecisao);
            EXPECT_NEAR(ValorEm(*mais10, meio), static_cast<double>(std::exp(-10 * kCustoDeUmaDiferenca / t)),
                        kPrecisao);
        }
}

// Summed up, the draws panel: per search, the share of its draws kept, and the shares whose draw
// fell below the threshold of an exchange costing +50 or +500, each counted here off the trials.
TEST(ValoresDosPaineis, SummedUpSharesAreCountedOverEachSearchsDraws)
{
    constexpr int kBuscas = 52;
    const TDadosDoGrafico dados = Corrida(kBuscas);
    const TPercurso percurso = Percorrer(dados);
    ASSERT_TRUE(percurso.resumido);
    const TPainelLido painel =
        Desenhar(percurso, [&](TPainel& p) { PainelDaAceitacao(p, dados, percurso, TIdioma::Ingles); });
    const TLinhaLida* mantidas = Linha(painel, cor::kCinzaEscuro, false);
    const TLinhaLida* abaixoDeUma = Linha(painel, cor::kAzul, false);
    const TLinhaLida* abaixoDeDez = Linha(painel, cor::kVermelhao, true);
    ASSERT_TRUE(mantidas != nullptr && abaixoDeUma != nullptr && abaixoDeDez != nullptr)
        << painel.linhas.size() << " lines";
    // The run keeps the trials of its last searches only: those are counted here.
    int contadas = 0;
    for (int b = 1; b <= kBuscas; ++b) {
        SCOPED_TRACE(b);
        int guardadas = 0, sorteadas = 0, kept = 0, uma = 0, dez = 0;
        for (const TLinhaDeRastro& l : dados.tentativas) {
            const TTentativa& t = l.tentativa;
            if (l.busca != static_cast<std::uint64_t>(b))
                continue;
            ++guardadas;
            if (!t.sorteouFracao)
                continue;
            ++sorteadas;
            kept += t.mantida ? 1 : 0;
            uma += t.x < std::exp(-kCustoDeUmaDiferenca / t.temperatura) ? 1 : 0;
            dez += t.x < std::exp(-10 * kCustoDeUmaDiferenca / t.temperatura) ? 1 : 0;
        }
        if (guardadas == 0)
            continue;
        ++contadas;
        ASSERT_GT(sorteadas, 0);
        const double meio = b - 0.5;
        EXPECT_NEAR(ValorEm(*mantidas, meio), static_cast<double>(kept) / sorteadas, kPrecisao);
        EXPECT_NEAR(ValorEm(*abaixoDeUma, meio), static_cast<double>(uma) / sorteadas, kPrecisao);
        EXPECT_NEAR(ValorEm(*abaixoDeDez, meio), static_cast<double>(dez) / sorteadas, kPrecisao);
    }
    EXPECT_GE(contadas, kBuscas - 2);
}
