// SPDX-License-Identifier: MIT
#include "FaixaDeCalor.h"

#include <algorithm>
#include <cmath>

#include "LinhaCentrada.h"
#include "MedidasDoGrafico.h"

namespace {

// From dark blue (no mismatch) through green to yellow (every night), readable in grey too.
TCor Cor(double fracao)
{
    static constexpr TCor paradas[] = {{0x44, 0x01, 0x54}, {0x31, 0x68, 0x8e}, {0x35, 0xb7, 0x79}, {0xfd, 0xe7, 0x25}};
    fracao = std::clamp(fracao, 0.0, 1.0) * 3.0;
    const int i = std::min(2, static_cast<int>(fracao));
    const double f = fracao - i;
    const TCor& a = paradas[i];
    const TCor& b = paradas[i + 1];
    const auto misturar = [f](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * f));
    };
    return {misturar(a.r, b.r), misturar(a.g, b.g), misturar(a.b, b.b)};
}

// One house's row, `n` cells of which cell i spans the trials `de(i)` to `ate(i)`: one rectangle
// per run of equal counts, never more than the row's pixel columns.
template <class Contagem, class De, class Ate>
void Fileira(TQuadroDoDesenho& quadro, std::size_t n, Contagem contagem, De de, Ate ate, const TPercurso& p,
             const TCaixa& linha)
{
    const double t = static_cast<double>(std::max<std::size_t>(p.tentativas, 1));
    for (const TTrecho& trecho : TrechosDaFaixa(n, contagem, static_cast<std::size_t>(std::ceil(linha.largura)))) {
        const double x0 = linha.x + linha.largura * static_cast<double>(de(trecho.inicio)) / t;
        const double x1 = linha.x + linha.largura * static_cast<double>(ate(trecho.fim - 1)) / t;
        quadro.Preencher({{x0, linha.y, x1 - x0, linha.altura}, CorDaContagem(trecho.valor, p), std::nullopt});
    }
}

// Lines of text from `topo` down, each a box of its own; returns where the next would start.
double Paragrafo(TQuadroDoDesenho& quadro, const std::string& texto, double esquerda, double topo, double largura)
{
    for (const std::string& linha : quadro.Quebrar(texto, largura, kTexto)) {
        quadro.Escrever({linha,
                         {},
                         {esquerda, topo, largura, AlturaDaLinha(kTexto)},
                         kTexto,
                         false,
                         TAncora::Inicio,
                         cor::kPreto,
                         false});
        topo += AlturaDaLinha(kTexto);
    }
    return topo;
}

// The steps that occur, each labelled, and the houses' total beside them: fixed, or its range.
void Legenda(TQuadroDoDesenho& quadro, const TCaixa& area, const TPercurso& p, std::int32_t noites)
{
    const double esquerda = area.Direita() + 15;
    const double largura = kDireita - 20;
    const double topo = Paragrafo(quadro,
                                  quadro.Dizer({"noites (de %1) com estilo diferente do da casa",
                                                "nights (of %1) whose artist's style differs"},
                                               {std::to_string(noites)}),
                                  esquerda, area.y - 4, largura) +
                        AlturaDaLinha(kTexto) / 2;
    const std::int32_t passos = p.maiorDiferenca - p.menorDiferenca + 1;
    const std::string total = p.menorTotal == p.maiorTotal
                                  ? quadro.Dizer({"todas as casas: %1, o mesmo após cada tentativa",
                                                  "all houses: %1, the same after every trial"},
                                                 {Inteiro(p.menorTotal)})
                                  : quadro.Dizer({"todas as casas: de %1 a %2", "all houses: %1 to %2"},
                                                 {Inteiro(p.menorTotal), Inteiro(p.maiorTotal)});
    // Down to the trial axis's title under the strip (its labels, the last one's half included,
    // stay left of the legend): where the total's lines have no room there, it takes one line,
    // shortened.
    const double alto = AlturaDaLinha(kTexto);
    const double fundo = area.Baixo() + 20;
    double linhasDoTotal = static_cast<double>(quadro.Quebrar(total, largura, kTexto).size());
    const bool apertado = topo + 3.0 * passos + alto / 2 + linhasDoTotal * alto > fundo;
    if (apertado)
        linhasDoTotal = 1;
    // The steps share what height is left; on a short strip (a small window) only every so many
    // is labelled, from the top one down, so that no two labels meet.
    const double passo = std::clamp((fundo - topo - linhasDoTotal * alto - alto / 2) / passos, 1.0, 16.0);
    const auto cada = static_cast<std::int32_t>(std::ceil(alto / passo));
    for (std::int32_t c = p.maiorDiferenca; c >= p.menorDiferenca; --c) {
        const std::int32_t abaixoDoTopo = p.maiorDiferenca - c;
        const TCaixa caixa{esquerda, topo + passo * abaixoDoTopo, 18, passo};
        quadro.Preencher({caixa, CorDaContagem(c, p), std::nullopt});
        const bool ultimo = c == p.menorDiferenca && abaixoDoTopo % cada != 0 && (abaixoDoTopo % cada) * passo >= alto;
        if (abaixoDoTopo % cada == 0 || ultimo) {
            const std::string texto = Inteiro(c);
            quadro.Escrever({texto,
                             {},
                             {caixa.Direita() + 6, caixa.y + passo / 2 - alto / 2, quadro.Largura(texto, kTexto), alto},
                             kTexto,
                             false,
                             TAncora::Inicio,
                             cor::kPreto,
                             false});
        }
    }
    quadro.Preencher({{esquerda, topo, 18, passo * passos}, std::nullopt, cor::kPreto});
    const double abaixo = topo + passo * passos + alto / 2;
    if (apertado)
        quadro.Escrever(
            {total, {}, {esquerda, abaixo, largura, alto}, kTexto, false, TAncora::Inicio, cor::kPreto, false});
    else
        Paragrafo(quadro, total, esquerda, abaixo, largura);
}

} // namespace

TCor CorDaContagem(std::int32_t contagem, const TPercurso& p)
{
    // Each count that occurs gets a step of its own, spread over the whole scale, so that steps
    // stay apart however few the counts are.
    return Cor(static_cast<double>(contagem - p.menorDiferenca) / std::max(1, p.maiorDiferenca - p.menorDiferenca));
}

void DisporFaixaDeCalor(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                        const TCaixa& area)
{
    EscreverCentrada(quadro,
                     percurso.resumido ? quadro.Dizer({"Noites diferentes de cada casa no fim de cada busca",
                                                       "Each house's mismatching nights at the end of each search"})
                                       : quadro.Dizer({"Noites diferentes de cada casa após cada tentativa",
                                                       "Each house's mismatching nights after each trial"}),
                     {area.x, area.y - 26, area.largura, 22}, area.Direita() + kDireita, kTitulo, true,
                     TVertical::Cima);
    const double altura = area.altura / static_cast<double>(std::max<std::size_t>(percurso.casas, 1));
    for (std::size_t h = 0; h < percurso.casas; ++h) {
        const TCaixa linha{area.x, area.y + static_cast<double>(h) * altura, area.largura, altura};
        if (percurso.resumido) {
            // Each search spans its trials, in the colour of its last.
            const auto& b = percurso.buscas;
            Fileira(
                quadro, b.size(),
                [&](std::size_t i) { return h < b[i].diferentesAoFim.size() ? b[i].diferentesAoFim[h] : 0; },
                [&](std::size_t i) { return b[i].inicio; }, [&](std::size_t i) { return b[i].fim; }, percurso, linha);
        } else {
            Fileira(
                quadro, dados.tentativas.size(),
                [&](std::size_t i) { return h < dados.tentativas.Casas(i) ? dados.tentativas.Diferentes(i, h) : 0; },
                [](std::size_t i) { return i; }, [](std::size_t i) { return i + 1; }, percurso, linha);
        }
    }
    // Each row named as the table names its house, where the rows are tall enough for a line
    // each; on a shorter strip every other one.
    const double alto = AlturaDaLinha(kTexto);
    const std::size_t cada =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(alto / std::max(altura, 1.0))));
    for (std::size_t h = 0; h < percurso.casas; h += cada) {
        const std::string nome = "Casa " + std::to_string(h);
        const double largura = quadro.Largura(nome, kTexto);
        quadro.Escrever(
            {nome,
             {},
             {area.x - 8 - largura, area.y + (static_cast<double>(h) + 0.5) * altura - alto / 2, largura, alto},
             kTexto,
             false,
             TAncora::Fim,
             cor::kPreto,
             false});
    }
    quadro.Preencher({area, std::nullopt, cor::kPreto});
    Legenda(quadro, area, percurso, dados.noites);
    quadro.Painel({quadro.Dizer({"Noites diferentes de cada casa", "Each house's mismatching nights"}),
                   area,
                   0,
                   static_cast<double>(std::max<std::size_t>(percurso.tentativas, 1)),
                   0,
                   static_cast<double>(percurso.casas),
                   {},
                   {}});
}
