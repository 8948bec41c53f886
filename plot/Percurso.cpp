// SPDX-License-Identifier: MIT
#include "Percurso.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// A round step for the trial axis, so that it has at most about a dozen ticks: a whole number of
// levels that divides a search (1, 3 or 9 levels of 10 trials), or a round number of searches.
std::size_t PassoDoEixo(std::size_t tentativas, std::size_t nivel, std::size_t porBusca)
{
    // Steps within one search are tried first, smallest first. With levels of 10 trials and
    // searches of 90, 300 trials pass over 10 (room for 120) and 20 (does not divide 90) and
    // settle on 30, with room for 360.
    constexpr std::size_t kMarcas = 12;
    for (std::size_t niveis = 1; nivel > 0 && niveis * nivel <= porBusca; ++niveis)
        if (porBusca % (niveis * nivel) == 0 && tentativas <= kMarcas * niveis * nivel)
            return niveis * nivel;
    // Never 0, or the loop below would find no step large enough and would not end.
    const std::size_t busca = std::max<std::size_t>(porBusca, 1);
    // Steps go 1, 2, 5, 10, 20, 50 searches and so on: 4500 trials at 90 a search need more than 2
    // (room for 2160) and take 5, which is 450 trials.
    for (std::size_t escala = 1;; escala *= 10)
        for (const std::size_t m : std::array<std::size_t, 3>{1, 2, 5})
            if (tentativas <= kMarcas * m * escala * busca)
                return m * escala * busca;
}

// The heat strip's values and totals, over what the strip shows.
void FaixaDosValores(TPercurso& p, const TDadosDoGrafico& dados)
{
    bool primeiro = true;
    // A row of `casas` houses whose figures `valor` gives.
    const auto somar = [&](std::size_t casas, const auto& valor) {
        // An empty row has no house 0 to start from and leaves the ranges as they were.
        if (casas == 0)
            return;
        std::int32_t menor = valor(0), maior = menor;
        // Wider than the houses' figures, since it adds up a whole row.
        std::int64_t total = 0;
        for (std::size_t h = 0; h < casas; ++h) {
            const std::int32_t d = valor(h);
            menor = std::min(menor, d);
            maior = std::max(maior, d);
            total += d;
        }
        // The first row replaces the fields' initial zeros; compared with them, a lowest value of
        // 3 would be recorded as 0. With no row at all, the zeros stay.
        p.menorDiferenca = primeiro ? menor : std::min(p.menorDiferenca, menor);
        p.maiorDiferenca = primeiro ? maior : std::max(p.maiorDiferenca, maior);
        p.menorTotal = primeiro ? total : std::min(p.menorTotal, total);
        p.maiorTotal = primeiro ? total : std::max(p.maiorTotal, total);
        primeiro = false;
    };
    if (p.resumido)
        for (const TBuscaNoPercurso& b : p.buscas)
            somar(b.diferentesAoFim.size(), [&](std::size_t h) { return b.diferentesAoFim[h]; });
    else
        for (auto it = dados.tentativas.begin(); it != dados.tentativas.end(); ++it)
            somar(it.Casas(), [&](std::size_t h) { return it.Diferentes(h); });
}

// What follows from whether each trial shows or each search is summed up: the heat strip's
// values, the axis's step and unit.
void Concluir(TPercurso& p, const TDadosDoGrafico& dados)
{
    // The searches' own trials a level: the ticks fall on whole levels.
    const auto nivel = static_cast<std::size_t>(std::max(dados.parametros.Iteracoes, 0));
    FaixaDosValores(p, dados);
    // A search's trials: the first's, joined with others or not.
    const std::size_t porBusca =
        p.buscas.empty() ? nivel : (p.buscas.front().fim - p.buscas.front().inicio) / p.buscas.front().juntas;
    p.passoDoEixo = PassoDoEixo(p.tentativas, nivel, porBusca);
    p.unidadeDoEixo = p.resumido ? std::max<std::size_t>(porBusca, 1) : 1;
}

} // namespace

std::optional<double> Parte(int parte, int de)
{
    // No share exists without a whole; the acceptance panel turns this into 1.
    if (de <= 0)
        return std::nullopt;
    return static_cast<double>(parte) / de;
}

std::vector<TDegrau> Degraus(const TDadosDoGrafico& dados)
{
    std::vector<TDegrau> degraus;
    const auto& t = dados.tentativas;
    // Walked in order, reading each trial's own figures only: no copy of its houses' row.
    for (auto it = t.begin(); it != t.end();) {
        TDegrau degrau{it.Indice(), 0, it.Tentativa()};
        const std::uint64_t busca = it.Busca(), cenario = it.Cenario();
        for (++it; it != t.end(); ++it)
            if (it.Tentativa().nivel != degrau.primeira.nivel || it.Busca() != busca || it.Cenario() != cenario)
                break;
        degrau.fim = it.Indice();
        degraus.push_back(degrau);
    }
    return degraus;
}

TEixoDaTemperatura EixoDaTemperatura(const TPercurso& percurso)
{
    // Used only when there are no searches: 1 and 10 give the axis 0 to 2.
    long double menor = 1, maior = 10;
    for (std::size_t b = 0; b < percurso.buscas.size(); ++b) {
        const TBuscaNoPercurso& busca = percurso.buscas[b];
        menor = b == 0 ? busca.menorTemperatura : std::min(menor, busca.menorTemperatura);
        maior = b == 0 ? busca.maiorTemperatura : std::max(maior, busca.maiorTemperatura);
    }
    constexpr int k = TEixoDaTemperatura::kPasso;
    // Temperatures must be above zero for the logarithm. From 0.05 to 5000 the logs are about -1.3
    // and 3.7; halved, rounded outwards and doubled, they give -2 to 4.
    const int de = k * static_cast<int>(std::floor(std::log10(static_cast<double>(menor)) / k));
    // When every temperature is 1, both ends fall on 0, and the upper one is moved to 2 so the
    // axis keeps a range.
    const int ate = std::max(de + k, k * static_cast<int>(std::ceil(std::log10(static_cast<double>(maior)) / k)));
    return {de, ate};
}

std::string PotenciaDeDez(int expoente)
{
    // Strings and not chars, because each raised digit takes several bytes in UTF-8.
    static const char* const kAlgarismos[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string expoenteAlto;
    for (const char c : std::to_string(expoente))
        expoenteAlto += c == '-' ? "⁻" : kAlgarismos[c - '0'];
    return "10" + expoenteAlto;
}

TPercurso Percorrer(const TDadosDoGrafico& dados)
{
    const TTentativasGuardadas& t = dados.tentativas;
    TPercurso p;
    p.tentativas = t.size();
    p.buscas = t.Buscas();
    p.numeroDeBuscas = t.NumeroDeBuscas();
    p.casas = t.MaisCasas();
    p.custoMudou = t.CustoMudou();
    p.resumido = p.numeroDeBuscas > kBuscasComCadaTentativa;
    Concluir(p, dados);
    return p;
}

TPercurso Resumido(const TPercurso& percurso, const TDadosDoGrafico& dados)
{
    TPercurso p = percurso;
    if (!p.resumido) {
        p.resumido = true;
        Concluir(p, dados);
    }
    return p;
}

TPercurso Percorrer(const TDadosDoGrafico& dados, TPercurso /*anterior*/)
{
    return Percorrer(dados);
}

std::size_t RotularACada(std::size_t buscas, double largura, double rotulo)
{
    if (buscas == 0 || rotulo <= 0)
        return 1;
    // At least one label is taken to fit, however narrow the strip. In 600 pixels with labels of
    // 40, 15 fit, so 50 searches are labelled every 4th.
    const double cabem = std::max(1.0, std::floor(largura / rotulo));
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(static_cast<double>(buscas) / cabem)));
}

std::size_t MaisJuntas(const TPercurso& percurso)
{
    // Starts at 1 so that, even with no searches, the common multiple taken in BuscasRotuladas is
    // not 0.
    std::size_t juntas = 1;
    for (const TBuscaNoPercurso& b : percurso.buscas)
        juntas = std::max(juntas, b.juntas);
    return juntas;
}

std::vector<std::size_t> BuscasRotuladas(const TPercurso& percurso, double largura, double rotulo)
{
    std::size_t cada = RotularACada(percurso.numeroDeBuscas, largura, rotulo);
    if (percurso.resumido) {
        // A whole number of gridlines between two labels, and of the widest joined searches:
        // joined ones are aligned on their size, so that every label then starts a summary.
        const std::size_t grade = std::max<std::size_t>(1, percurso.passoDoEixo / percurso.unidadeDoEixo);
        const std::size_t multiplo = std::lcm(grade, MaisJuntas(percurso));
        // Rounds up to the next multiple, so labels only get sparser and still fit: every 4th,
        // with gridlines every 5 and searches joined in twos, becomes every 10th.
        cada = (cada + multiplo - 1) / multiplo * multiplo;
    }
    std::vector<std::size_t> rotuladas;
    // The test is on the search's `ordem`, but what is returned is its index in `buscas`; the two
    // can differ once searches are joined.
    for (std::size_t i = 0; i < percurso.buscas.size(); ++i)
        if (percurso.buscas[i].ordem % cada == 0)
            rotuladas.push_back(i);
    return rotuladas;
}

std::vector<std::size_t> FronteirasDasBuscas(const TPercurso& percurso)
{
    std::vector<std::size_t> fronteiras;
    if (percurso.resumido)
        return fronteiras;
    // Starts at the second search: the first one's start is the edge of the plot, not a border
    // between two.
    for (std::size_t i = 1; i < percurso.buscas.size(); ++i)
        fronteiras.push_back(percurso.buscas[i].inicio);
    return fronteiras;
}

std::vector<TColuna> ColunasDeCelulas(std::size_t n, std::size_t pixels)
{
    std::vector<TColuna> colunas;
    // Zero pixels also takes this path, one column a cell, which keeps the divisions below away
    // from zero.
    if (pixels == 0 || n <= pixels) {
        for (std::size_t i = 0; i < n; ++i)
            colunas.push_back({i, i + 1});
        return colunas;
    }
    for (std::size_t coluna = 0; coluna < pixels; ++coluna) {
        // A column ends by the same formula that starts the next, so no cell is lost or counted
        // twice: 10 cells over 4 pixels give 0 to 2, 2 to 5, 5 to 7 and 7 to 10.
        const std::size_t inicio = coluna * n / pixels;
        const std::size_t fim = (coluna + 1) * n / pixels;
        if (fim > inicio)
            colunas.push_back({inicio, fim});
    }
    return colunas;
}

std::vector<TTrecho> TrechosDaFaixa(std::size_t n, const std::function<std::int32_t(std::size_t)>& valor,
                                    std::size_t pixels)
{
    std::vector<TTrecho> trechos;
    for (const TColuna& c : ColunasDeCelulas(n, pixels)) {
        const std::int32_t v = valor(c.fim - 1);
        // Columns follow each other without gaps, so extending the last run is enough: 3 3 5 5 5,
        // a pixel each, gives 0 to 2 at 3 and 2 to 5 at 5.
        if (!trechos.empty() && trechos.back().valor == v)
            trechos.back().fim = c.fim;
        else
            trechos.push_back({c.inicio, c.fim, v});
    }
    return trechos;
}
