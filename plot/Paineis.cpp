// SPDX-License-Identifier: MIT
#include "Paineis.h"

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

} // namespace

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
                Dizer(idioma, {"%1, no 1.º nível", "%1, first level"}, {Mais(custo)}), {cor},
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
        painel.Linha(Dizer(idioma, {"T do 1.º nível", "first level's T"}), caneta,
                     PorBusca(percurso, [&](const TBuscaNoPercurso& b) { return log(b.maiorTemperatura); }));
        painel.Linha(Dizer(idioma, {"T do último nível", "last level's T"}), {cor::kCinzaEscuro, true},
                     PorBusca(percurso, [&](const TBuscaNoPercurso& b) { return log(b.menorTemperatura); }));
        return;
    }
    painel.Linha(Dizer(idioma, {"temperatura T", "temperature T"}), caneta,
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
