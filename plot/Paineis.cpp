// SPDX-License-Identifier: MIT
#include "Paineis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MedidasDoGrafico.h"

namespace {

// A quantity that holds over each temperature level, as steps: two points a level, so the cost of
// a line grows with the levels, not the trials. The levels are walked once a panel, for all its
// lines.
template <class Valor> std::vector<TPonto> PorNivel(const std::vector<TDegrau>& degraus, Valor valor)
{
    std::vector<TPonto> pontos;
    pontos.reserve(2 * degraus.size());
    for (const TDegrau& d : degraus) {
        const double y = valor(d.primeira);
        pontos.push_back({static_cast<double>(d.inicio), y});
        pontos.push_back({static_cast<double>(d.fim), y});
    }
    return pontos;
}

// A figure of each search, as one step over the search's trials: the picture of a long run.
// Where searches are finer than a pixel column, a column shows its last search's; a run of equal
// steps is one step: the line never holds more steps than the plot has pixel columns.
template <class Valor> std::vector<TPonto> PorBusca(const TPercurso& percurso, Valor valor)
{
    std::vector<TPonto> pontos;
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    const auto& b = percurso.buscas;
    for (const TColuna& c : ColunasDeCelulas(b.size(), static_cast<std::size_t>(kLarguraDoGrafico))) {
        const double y = valor(b[c.fim - 1]);
        const double x0 = static_cast<double>(b[c.inicio].inicio) / unidade;
        const double x1 = static_cast<double>(b[c.fim - 1].fim) / unidade;
        if (pontos.size() >= 2 && pontos.back().y == y) {
            pontos.back().x = x1;
        } else {
            pontos.push_back({x0, y});
            pontos.push_back({x1, y});
        }
    }
    return pontos;
}

double Chance(int aumento, long double temperatura)
{
    return static_cast<double>(ChanceDeManter(aumento, temperatura));
}

// A share or a chance, in quarters, with a little room above 1 and below 0, so that a line at
// either end stands clear of the frame.
TEixo EixoDeZeroAUm(std::string titulo, TIdioma idioma)
{
    return {-0.05, 1.05, 0, 0.25, [idioma](double v) { return Decimal(idioma, v, 2); }, std::move(titulo)};
}

std::string Mais(int custo)
{
    return "+" + std::to_string(custo);
}

const TCaneta kMaisUma{cor::kAzul}, kMaisDez{cor::kVermelhao, true};

// A round step for a cost axis over `amplitude`: 1, 2 or 5 times a power of ten, four or so
// steps in all.
double PassoRedondo(double amplitude)
{
    double passo = 1;
    while (amplitude / passo > 5)
        for (const double m : {2.0, 2.5, 2.0})
            if (amplitude / passo > 5)
                passo *= m;
    return passo;
}

// A stepped line of `n` values over the trials `de` to `ate`, one step per run of equal values
// in each pixel column's last: never more steps than the plot has pixel columns.
std::vector<TPonto> Degraus(const std::vector<std::int32_t>& valores, double de, double ate, double pixels)
{
    std::vector<TPonto> pontos;
    const double n = static_cast<double>(valores.size());
    for (const TTrecho& t : TrechosDaFaixa(
             valores.size(), [&](std::size_t i) { return valores[i]; }, static_cast<std::size_t>(pixels))) {
        const double y = static_cast<double>(t.valor);
        pontos.push_back({de + (ate - de) * static_cast<double>(t.inicio) / n, y});
        pontos.push_back({de + (ate - de) * static_cast<double>(t.fim) / n, y});
    }
    return pontos;
}

} // namespace

void PainelDoCusto(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma,
                   double pixels)
{
    painel.EixoDeTentativas(percurso);
    // The kept trials' costs, in order: every trial while each shows, the kept searches' ends once
    // summed up (older searches keep no cost).
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    std::vector<std::int32_t> atual, melhor;
    std::vector<TPonto> pontosAtual, pontosMelhor;
    const std::size_t primeira = dados.tentativas.Primeira();
    if (!percurso.resumido) {
        for (auto it = dados.tentativas.begin(); it != dados.tentativas.end(); ++it) {
            const TTentativa t = it.Tentativa();
            atual.push_back(t.mantida ? t.custoNovo : t.custoAnterior);
            melhor.push_back(t.melhorCusto);
        }
        const double de = static_cast<double>(primeira), ate = static_cast<double>(dados.tentativas.size());
        pontosAtual = Degraus(atual, de, ate, pixels);
        pontosMelhor = Degraus(melhor, de, ate, pixels);
    } else {
        for (const TBuscaNoPercurso& b : percurso.buscas) {
            if (b.fim == 0 || !dados.tentativas.Guardada(b.fim - 1))
                continue;
            const TTentativa t = dados.tentativas[b.fim - 1].tentativa;
            const double x0 = static_cast<double>(b.inicio) / unidade, x1 = static_cast<double>(b.fim) / unidade;
            atual.push_back(t.mantida ? t.custoNovo : t.custoAnterior);
            melhor.push_back(t.melhorCusto);
            for (auto [lista, valor] :
                 {std::pair{&pontosAtual, atual.back()}, std::pair{&pontosMelhor, melhor.back()}}) {
                lista->push_back({x0, static_cast<double>(valor)});
                lista->push_back({x1, static_cast<double>(valor)});
            }
        }
    }
    std::int32_t menor = 0, maior = 0;
    for (std::size_t i = 0; i < atual.size(); ++i) {
        menor = i == 0 ? std::min(atual[i], melhor[i]) : std::min({menor, atual[i], melhor[i]});
        maior = i == 0 ? std::max(atual[i], melhor[i]) : std::max({maior, atual[i], melhor[i]});
    }
    // A flat cost still gets an axis: one mismatch above and below it, the cost itself labelled.
    TEixo eixo{0, 1, 0, 1, [](double v) { return Inteiro(std::llround(v)); }, Dizer(idioma, {"custo", "cost"})};
    if (maior > menor) {
        eixo.passo = PassoRedondo(maior - menor);
        eixo.de = std::floor(menor / eixo.passo) * eixo.passo;
        eixo.ate = std::max(eixo.de + eixo.passo, std::ceil(maior / eixo.passo) * eixo.passo);
        eixo.ancora = eixo.de;
    } else {
        eixo.passo = std::max(1, dados.pesos.PesoEstilo);
        eixo.ancora = menor;
        eixo.de = menor - eixo.passo;
        eixo.ate = menor + eixo.passo;
    }
    const double folga = (eixo.ate - eixo.de) * 0.05;
    eixo.de -= folga;
    eixo.ate += folga;
    painel.EixoVertical(std::move(eixo));
    painel.Linha(Dizer(idioma, {"custo atual", "current cost"}), {cor::kCinzaEscuro}, std::move(pontosAtual));
    painel.Linha(Dizer(idioma, {"melhor custo", "best cost"}), {cor::kVerdeAzulado, true, 2}, std::move(pontosMelhor));
}

void PainelDasChances(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma)
{
    painel.EixoDeTentativas(percurso);
    painel.EixoVertical(EixoDeZeroAUm(Dizer(idioma, {"chance de manter", "chance kept"}), idioma));
    // One more mismatching night costs the objective's PesoEstilo.
    const int uma = dados.pesos.PesoEstilo, dez = 10 * uma;
    if (percurso.resumido) {
        // Every search runs the same levels: its hottest and its coldest say how it starts and ends.
        for (const int custo : {uma, dez}) {
            const TCor cor = custo == uma ? cor::kAzul : cor::kVermelhao;
            painel.Linha(
                Dizer(idioma, {"%1, no primeiro nível", "%1, first level"}, {Mais(custo)}), {cor},
                PorBusca(percurso, [=](const TBuscaNoPercurso& b) { return Chance(custo, b.maiorTemperatura); }));
            painel.Linha(
                Dizer(idioma, {"%1, no último nível", "%1, last level"}, {Mais(custo)}), {cor, true, 1.5},
                PorBusca(percurso, [=](const TBuscaNoPercurso& b) { return Chance(custo, b.menorTemperatura); }));
        }
        return;
    }
    const std::vector<TDegrau> degraus = Degraus(dados);
    painel.Linha(Dizer(idioma, {"%1: e^(−%2/T)", "%1: e^(−%2/T)"}, {Mais(uma), std::to_string(uma)}), kMaisUma,
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(uma, t.temperatura); }));
    painel.Linha(Dizer(idioma, {"%1: e^(−%2/T)", "%1: e^(−%2/T)"}, {Mais(dez), std::to_string(dez)}), kMaisDez,
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(dez, t.temperatura); }));
}

void PainelDaTemperatura(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma)
{
    // Plotted as log10 T, with each label a power of ten.
    const TEixoDaTemperatura eixo = EixoDaTemperatura(percurso);
    painel.EixoDeTentativas(percurso);
    painel.EixoVertical({static_cast<double>(eixo.de), static_cast<double>(eixo.ate), static_cast<double>(eixo.de),
                         TEixoDaTemperatura::kPasso,
                         [](double v) { return PotenciaDeDez(static_cast<int>(std::lround(v))); },
                         Dizer(idioma, {"T (unidades de custo)", "T (cost units)"})});
    const TCaneta caneta{cor::kCinzaEscuro};
    const auto log = [](long double t) { return static_cast<double>(std::log10(t)); };
    if (percurso.resumido) {
        painel.Linha(Dizer(idioma, {"T do primeiro nível", "first level's T"}), caneta,
                     PorBusca(percurso, [&](const TBuscaNoPercurso& b) { return log(b.maiorTemperatura); }));
        painel.Linha(Dizer(idioma, {"T do último nível", "last level's T"}), {cor::kCinzaEscuro, true},
                     PorBusca(percurso, [&](const TBuscaNoPercurso& b) { return log(b.menorTemperatura); }));
        return;
    }
    // The unit in the legend too: a short panel has no room for its axis's title.
    painel.Linha(Dizer(idioma, {"T, em unidades de custo", "T, in cost units"}), caneta,
                 PorNivel(Degraus(dados), [&](const TTentativa& t) { return log(t.temperatura); }));
}

void PainelDaAceitacao(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma)
{
    painel.EixoDeTentativas(percurso);
    const int uma = dados.pesos.PesoEstilo, dez = 10 * uma;
    const TFrase abaixo{"abaixo do limiar de %1", "below %1's threshold"};
    if (percurso.resumido) {
        // One step a search: the share of its drawn exchanges that stayed, and the shares whose
        // draw fell below what an exchange costing one more mismatch, or ten more, would have met
        // at the draw's level: how many of these very draws would have kept a costlier exchange.
        // A search without a draw undid nothing: its shares are 1.
        painel.EixoVertical(EixoDeZeroAUm(Dizer(idioma, {"parte mantida", "share kept"}), idioma));
        painel.Linha(
            Dizer(idioma, {"parte dos sorteios mantidos", "share of draws kept"}), {cor::kCinzaEscuro},
            PorBusca(percurso, [](const TBuscaNoPercurso& b) { return Parte(b.mantidas, b.sorteadas).value_or(1.0); }));
        painel.Linha(Dizer(idioma, abaixo, {Mais(uma)}), kMaisUma, PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return Parte(b.abaixoDeUma, b.sorteadas).value_or(1.0);
                     }));
        painel.Linha(Dizer(idioma, abaixo, {Mais(dez)}), kMaisDez, PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return Parte(b.abaixoDeDez, b.sorteadas).value_or(1.0);
                     }));
        return;
    }
    std::vector<TPonto> cantos, mantidas, desfeitas;
    double ultimo = -1;
    for (auto it = dados.tentativas.begin(); it != dados.tentativas.end(); ++it) {
        const auto xi = static_cast<double>(it.Indice());
        const TTentativa t = it.Tentativa();
        // A fall in cost is kept without a draw: its threshold is 1. Only the corners of the
        // threshold's steps are kept: a flat run is one segment.
        const double y0 = t.sorteouFracao ? std::min(1.0, static_cast<double>(t.y)) : 1.0;
        if (y0 != ultimo) {
            if (!cantos.empty())
                cantos.push_back({xi, ultimo});
            cantos.push_back({xi, y0});
            ultimo = y0;
        }
        if (t.sorteouFracao)
            (t.mantida ? mantidas : desfeitas).push_back({xi + 0.5, static_cast<double>(t.x)});
    }
    if (!cantos.empty())
        cantos.push_back({static_cast<double>(dados.tentativas.size()), ultimo});
    painel.EixoVertical(EixoDeZeroAUm(Dizer(idioma, {"sorteio, limiar", "draw, threshold"}), idioma));
    painel.Linha(Dizer(idioma, {"limiar real", "actual threshold"}), {cor::kCinzaEscuro, false, 1.5},
                 std::move(cantos));
    // What-if thresholds, in the chance panel's colours and strokes: the threshold an exchange
    // costing one more mismatch, or ten more, would have met at each level, so that a reader sees
    // which of these very draws would then have been undone.
    const std::vector<TDegrau> degraus = Degraus(dados);
    const TFrase seCustasse{"se custasse %1", "had it cost %1"};
    painel.Linha(Dizer(idioma, seCustasse, {Mais(uma)}), {cor::kAzul, false, 1.5},
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(uma, t.temperatura); }));
    painel.Linha(Dizer(idioma, seCustasse, {Mais(dez)}), {cor::kVermelhao, true, 1.5},
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(dez, t.temperatura); }));
    painel.Pontos(Dizer(idioma, {"sorteio, mantida", "draw, kept"}), cor::kCinzaEscuro, TFormaDaMarca::Circulo, 7,
                  std::move(mantidas));
    painel.Pontos(Dizer(idioma, {"sorteio, desfeita", "draw, undone"}), cor::kVermelhao, TFormaDaMarca::Triangulo, 9,
                  std::move(desfeitas));
}
