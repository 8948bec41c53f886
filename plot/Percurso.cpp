// SPDX-License-Identifier: MIT
#include "Percurso.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A round step for the trial axis, so that it has at most about a dozen ticks: a whole number of
// levels that divides a search (1, 3 or 9 levels of 10 trials), or a round number of searches.
std::size_t PassoDoEixo(std::size_t tentativas, std::size_t nivel, std::size_t porBusca)
{
    constexpr std::size_t kMarcas = 12;
    for (std::size_t niveis = 1; nivel > 0 && niveis * nivel <= porBusca; ++niveis)
        if (porBusca % (niveis * nivel) == 0 && tentativas <= kMarcas * niveis * nivel)
            return niveis * nivel;
    const std::size_t busca = std::max<std::size_t>(porBusca, 1);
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
        if (casas == 0)
            return;
        std::int32_t menor = valor(0), maior = menor;
        std::int64_t total = 0;
        for (std::size_t h = 0; h < casas; ++h) {
            const std::int32_t d = valor(h);
            menor = std::min(menor, d);
            maior = std::max(maior, d);
            total += d;
        }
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

} // namespace

std::optional<double> Parte(int parte, int de)
{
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
        const int busca = it.Busca(), cenario = it.Cenario();
        for (++it; it != t.end(); ++it)
            if (it.Tentativa().nivel != degrau.primeira.nivel || it.Busca() != busca || it.Cenario() != cenario)
                break;
        degrau.fim = it.Indice();
        degraus.push_back(degrau);
    }
    return degraus;
}

long double LimiarSeCustasse(std::int32_t aumento, long double temperatura)
{
    return std::exp(-static_cast<long double>(aumento) / temperatura);
}

namespace {

// Walks the trials from `inicio` on, the searches before it already in `p`.
void Caminhar(TPercurso& p, const TDadosDoGrafico& dados, std::size_t inicio)
{
    p.tentativas = dados.tentativas.size();
    const std::int32_t umaDiferenca = dados.pesos.PesoEstilo;
    long double temperaturaDosLimiares = std::numeric_limits<long double>::quiet_NaN(); // none yet
    long double limiarDeUma = 0, limiarDeDez = 0;
    // A walk in order: each trial read without a copy of its houses' row.
    for (auto it = dados.tentativas.Desde(inicio); it != dados.tentativas.end(); ++it) {
        const std::size_t i = it.Indice();
        const int cenario = it.Cenario(), busca = it.Busca();
        const TTentativa t = it.Tentativa();
        if (p.buscas.empty() || p.buscas.back().cenario != cenario || p.buscas.back().busca != busca) {
            TBuscaNoPercurso b;
            b.cenario = cenario;
            b.busca = busca;
            b.inicio = i;
            b.menorTemperatura = b.maiorTemperatura = t.temperatura;
            p.buscas.push_back(b);
        }
        TBuscaNoPercurso& b = p.buscas.back();
        b.fim = i + 1;
        b.menorTemperatura = std::min(b.menorTemperatura, t.temperatura);
        b.maiorTemperatura = std::max(b.maiorTemperatura, t.temperatura);
        b.niveis = std::max(b.niveis, t.nivel);
        if (t.sorteouFracao) {
            ++b.sorteadas;
            b.mantidas += t.mantida ? 1 : 0;
            // The level's what-if thresholds, worked out once a level rather than once a trial.
            if (t.temperatura != temperaturaDosLimiares) {
                temperaturaDosLimiares = t.temperatura;
                limiarDeUma = LimiarSeCustasse(umaDiferenca, temperaturaDosLimiares);
                limiarDeDez = LimiarSeCustasse(10 * umaDiferenca, temperaturaDosLimiares);
            }
            b.abaixoDeUma += t.x < limiarDeUma ? 1 : 0;
            b.abaixoDeDez += t.x < limiarDeDez ? 1 : 0;
        }
        // Each house's figures are copied once a search, at its last trial, not at every trial.
        auto proxima = it;
        ++proxima;
        const bool ultima =
            proxima == dados.tentativas.end() || proxima.Cenario() != cenario || proxima.Busca() != busca;
        if (ultima) {
            b.diferentesAoFim.resize(it.Casas());
            for (std::size_t h = 0; h < it.Casas(); ++h)
                b.diferentesAoFim[h] = it.Diferentes(h);
        }
        p.casas = std::max(p.casas, it.Casas());
        p.custoMudou = p.custoMudou || t.custoNovo != t.custoAnterior;
    }
}

// What follows from the searches: the summing up, the strip's values, the axis's steps.
TPercurso Concluir(TPercurso p, const TDadosDoGrafico& dados, std::size_t nivel)
{
    p.resumido = p.buscas.size() > kBuscasComCadaTentativa;
    FaixaDosValores(p, dados);
    const std::size_t porBusca = p.buscas.empty() ? nivel : p.buscas.front().fim - p.buscas.front().inicio;
    p.passoDoEixo = PassoDoEixo(p.tentativas, nivel, porBusca);
    p.unidadeDoEixo = p.resumido ? std::max<std::size_t>(porBusca, 1) : 1;
    return p;
}

} // namespace

TPercurso Percorrer(const TDadosDoGrafico& dados, std::size_t nivel)
{
    TPercurso p;
    Caminhar(p, dados, 0);
    return Concluir(std::move(p), dados, nivel);
}

TPercurso Percorrer(const TDadosDoGrafico& dados, std::size_t nivel, TPercurso anterior)
{
    // Taken on only where the run has grown from it; anything else is walked from the start.
    const auto& t = dados.tentativas;
    if (anterior.buscas.empty() || anterior.tentativas > t.size())
        return Percorrer(dados, nivel);
    const TBuscaNoPercurso& ultima = anterior.buscas.back();
    const auto it = t.Desde(ultima.inicio);
    if (it == t.end() || it.Cenario() != ultima.cenario || it.Busca() != ultima.busca)
        return Percorrer(dados, nivel);
    const std::size_t inicio = ultima.inicio;
    anterior.buscas.pop_back();
    Caminhar(anterior, dados, inicio);
    return Concluir(std::move(anterior), dados, nivel);
}

std::size_t RotularACada(std::size_t buscas, double largura, double rotulo)
{
    if (buscas == 0 || rotulo <= 0)
        return 1;
    const double cabem = std::max(1.0, std::floor(largura / rotulo));
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(static_cast<double>(buscas) / cabem)));
}

std::vector<std::size_t> BuscasRotuladas(const TPercurso& percurso, double largura, double rotulo)
{
    std::size_t cada = RotularACada(percurso.buscas.size(), largura, rotulo);
    if (percurso.resumido) {
        // A whole number of gridlines between two labels.
        const std::size_t grade = std::max<std::size_t>(1, percurso.passoDoEixo / percurso.unidadeDoEixo);
        cada = (cada + grade - 1) / grade * grade;
    }
    std::vector<std::size_t> rotuladas;
    for (std::size_t i = 0; i < percurso.buscas.size(); i += cada)
        rotuladas.push_back(i);
    return rotuladas;
}

std::vector<std::size_t> FronteirasDasBuscas(const TPercurso& percurso)
{
    std::vector<std::size_t> fronteiras;
    if (percurso.resumido)
        return fronteiras;
    for (std::size_t i = 1; i < percurso.buscas.size(); ++i)
        fronteiras.push_back(percurso.buscas[i].inicio);
    return fronteiras;
}

std::vector<TColuna> ColunasDeCelulas(std::size_t n, std::size_t pixels)
{
    std::vector<TColuna> colunas;
    if (pixels == 0 || n <= pixels) {
        for (std::size_t i = 0; i < n; ++i)
            colunas.push_back({i, i + 1});
        return colunas;
    }
    for (std::size_t coluna = 0; coluna < pixels; ++coluna) {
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
        if (!trechos.empty() && trechos.back().valor == v)
            trechos.back().fim = c.fim;
        else
            trechos.push_back({c.inicio, c.fim, v});
    }
    return trechos;
}
