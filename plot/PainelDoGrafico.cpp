// SPDX-License-Identifier: MIT
#include "PainelDoGrafico.h"

#include <algorithm>
#include <cmath>

#include "LinhaCentrada.h"
#include "MedidasDoGrafico.h"

// The ticks of an axis, in its units, from its anchor in whole steps, inside its range.
std::vector<double> Marcas(const TEixo& e)
{
    // Each tick is worked out from its whole number k, not by adding up steps, so rounding errors
    // do not pile up along the axis.
    std::vector<double> marcas;
    // Written as negations so that a NaN step or bound also ends here, with no ticks.
    if (!(e.passo > 0) || !(e.ate > e.de))
        return marcas;
    // A billionth of a step of slack keeps a tick that rounding puts just past the end. From 0 to
    // 1 by 0.25, k runs 0 to 4 and the tick at 1 stays.
    const double folga = e.passo * 1e-9;
    for (double k = std::ceil((e.de - e.ancora) / e.passo - 1e-9);; ++k) {
        const double v = e.ancora + k * e.passo;
        // The count also ends the loop when the step is tiny beside the range.
        if (v > e.ate + folga || marcas.size() > 1000)
            break;
        marcas.push_back(v);
    }
    return marcas;
}

std::vector<TTextoDoDesenho> RotulosQueCabem(std::vector<TTextoDoDesenho> rotulos, double folga)
{
    const auto cruzam = [&](std::size_t a, std::size_t b) {
        TCaixa maior = rotulos[a].caixa;
        maior.x -= folga;
        maior.largura += 2 * folga;
        return maior.Cruza(rotulos[b].caixa);
    };
    std::vector<std::size_t> ficam;
    for (std::size_t i = 0; i < rotulos.size(); ++i)
        if (ficam.empty() || !cruzam(ficam.back(), i))
            ficam.push_back(i);
    // The last end: in place of those it runs into, but never of the first.
    const std::size_t ultimo = rotulos.size() - 1;
    if (!ficam.empty() && ficam.back() != ultimo) {
        while (ficam.size() > 1 && cruzam(ficam.back(), ultimo))
            ficam.pop_back();
        if (!cruzam(ficam.back(), ultimo))
            ficam.push_back(ultimo);
    }
    std::vector<TTextoDoDesenho> textos;
    for (const std::size_t i : ficam)
        textos.push_back(std::move(rotulos[i]));
    return textos;
}

TPainel::TPainel(std::string titulo, const TCaixa& lugar, double plano)
    : titulo_(std::move(titulo)), lugar_(lugar), plano_(plano)
{
}

void TPainel::EixoDeTentativas(const TPercurso& percurso)
{
    // In the axis's own unit: trials, or searches once each is summed up.
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    x_.de = 0;
    x_.ate = static_cast<double>(std::max<std::size_t>(percurso.tentativas, 1)) / unidade;
    x_.ancora = 0;
    x_.passo = static_cast<double>(percurso.passoDoEixo) / unidade;
    x_.rotulo = [](double v) { return Inteiro(std::llround(v)); };
}

void TPainel::Linha(std::string nome, const TCaneta& caneta, std::vector<TPonto> pontos)
{
    series_.push_back({std::move(nome), caneta, TFormaDaMarca::Circulo, 0, std::move(pontos)});
}

void TPainel::Pontos(std::string nome, const TCor& cor, TFormaDaMarca forma, double tamanho, std::vector<TPonto> pontos)
{
    series_.push_back({std::move(nome), {cor, false, 0}, forma, tamanho, std::move(pontos)});
}

TCaixa TPainel::Area() const
{
    const double topo = lugar_.y + kAltoDoTituloDoPainel;
    const double baixo = std::max(topo + 10, lugar_.Baixo() - (rotulosDeTentativas_ ? kAltoDosRotulosDoPainel : 0));
    return {kEsquerda, topo, plano_, baixo - topo};
}

void TPainel::DisporEixos(TQuadroDoDesenho& quadro, const TCaixa& area) const
{
    const auto xDe = [&](double v) { return area.x + (v - x_.de) / (x_.ate - x_.de) * area.largura; };
    const auto yDe = [&](double v) { return area.Baixo() - (v - y_.de) / (y_.ate - y_.de) * area.altura; };
    const std::vector<double> marcasX = Marcas(x_), marcasY = Marcas(y_);
    for (const double v : marcasX)
        quadro.Tracar({{{xDe(v), area.y}, {xDe(v), area.Baixo()}}, cor::kGrade, 1, false, {}});
    for (const double v : marcasY)
        quadro.Tracar({{{area.x, yDe(v)}, {area.Direita(), yDe(v)}}, cor::kGrade, 1, false, {}});
    quadro.Preencher({area, std::nullopt, cor::kMoldura});

    // A label that would run into another is left out (a short panel keeps every other decade, a
    // long run every other search), but never an end's.
    const double alto = AlturaDaLinha(kTexto);
    std::vector<TTextoDoDesenho> rotulosX;
    for (const double v : rotulosDeTentativas_ ? marcasX : std::vector<double>{}) {
        if (std::abs(v - std::round(v)) > 1e-9)
            continue; // between two whole searches: no label of its own
        const std::string texto = x_.rotulo ? x_.rotulo(v) : "";
        const double largura = quadro.Largura(texto, kTexto);
        rotulosX.push_back({texto,
                            {},
                            {xDe(v) - largura / 2, area.Baixo() + 3, largura, alto},
                            kTexto,
                            false,
                            TAncora::Meio,
                            cor::kCinzaEscuro,
                            false});
    }
    double maisLargo = 0;
    std::vector<TTextoDoDesenho> rotulosY;
    for (const double v : marcasY) {
        const std::string texto = y_.rotulo ? y_.rotulo(v) : "";
        const double largura = quadro.Largura(texto, kTexto);
        maisLargo = std::max(maisLargo, largura);
        // The top label stays below the panel's title, a little off its gridline if it must.
        // Without a row of trial labels under it, the bottom label stays clear of the next title.
        const double topo =
            std::max(rotulosDeTentativas_ ? yDe(v) - alto / 2 : std::min(yDe(v) - alto / 2, area.Baixo() + 4 - alto),
                     area.y - 4);
        rotulosY.push_back({texto,
                            {},
                            {area.x - 6 - largura, topo, largura, alto},
                            kTexto,
                            false,
                            TAncora::Fim,
                            cor::kCinzaEscuro,
                            false});
    }
    for (auto* rotulos : {&rotulosX, &rotulosY})
        for (TTextoDoDesenho& rotulo : RotulosQueCabem(std::move(*rotulos), rotulos == &rotulosX ? 6 : 0))
            quadro.Escrever(std::move(rotulo));
    // The value axis's title, read from the bottom up, left of its labels, along its plot area
    // (and the trial axis's row under it): where a short panel has no room for it whole, it is
    // left to the panel's title, which says what the values are.
    const double esquerda = std::max(2.0, area.x - 6 - maisLargo - 4 - alto);
    const double comprimento = area.altura + (rotulosDeTentativas_ ? kAltoDosRotulosDoPainel - 2 : 0);
    if (quadro.Largura(y_.titulo, kTexto) <= comprimento)
        quadro.Escrever({y_.titulo,
                         {},
                         {esquerda, area.y, alto, comprimento},
                         kTexto,
                         false,
                         TAncora::Meio,
                         cor::kCinzaEscuro,
                         true});
}

void TPainel::DisporSeries(TQuadroDoDesenho& quadro, const TCaixa& area) const
{
    if (!(x_.ate > x_.de) || !(y_.ate > y_.de))
        return;
    const double sx = area.largura / (x_.ate - x_.de);
    const double sy = area.altura / (y_.ate - y_.de);
    for (const TSerie& serie : series_) {
        std::vector<TPonto> tela;
        tela.reserve(serie.pontos.size());
        for (const TPonto& p : serie.pontos)
            tela.push_back({area.x + (p.x - x_.de) * sx, area.Baixo() - (p.y - y_.de) * sy});
        if (serie.tamanho == 0)
            quadro.Tracar({std::move(tela), serie.caneta.cor, serie.caneta.espessura, serie.caneta.tracejada, area});
        else
            quadro.Marcar({std::move(tela), serie.caneta.cor, serie.forma, serie.tamanho, area});
    }
}

std::vector<std::string> TPainel::Legenda() const
{
    std::vector<std::string> nomes;
    for (const TSerie& serie : series_)
        nomes.push_back(serie.nome);
    return nomes;
}

void TPainel::DisporLegenda(TQuadroDoDesenho& quadro) const
{
    if (series_.empty() || !comLegenda_)
        return;
    const double esquerda = kEsquerda + plano_ + 15;
    const double largura = kDireita - 20;
    // Its entries share the panel's height: on a short panel (a small window) they close up, in a
    // smaller type, and where even that has no room, stand in two columns, so that they never
    // run into each other or into the next panel.
    const double topo = lugar_.y + kAltoDoTituloDoPainel + 4;
    const double alto = lugar_.Baixo() - topo;
    const auto n = static_cast<double>(series_.size());
    const bool duas = alto / n < AlturaDaLinha(kTextoMenor);
    const double linhas = duas ? std::ceil(n / 2) : n;
    const double linha = std::min(24.0, alto / linhas);
    const double tamanho = linha >= kTexto + 4 ? kTexto : kTextoMenor;
    const double coluna = duas ? largura / 2 : largura;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const TSerie& serie = series_[i];
        const auto fileira = static_cast<double>(duas ? i % static_cast<std::size_t>(linhas) : i);
        const double x = esquerda + (duas && static_cast<double>(i) >= linhas ? coluna : 0);
        const double y = topo + fileira * linha;
        const double meio = y + linha / 2;
        const double amostra = duas ? 16 : 25;
        if (serie.tamanho == 0)
            quadro.Tracar({{{x, meio}, {x + amostra, meio}},
                           serie.caneta.cor,
                           serie.caneta.espessura,
                           serie.caneta.tracejada,
                           {}});
        else
            quadro.Marcar({{{x + amostra / 2, meio}}, serie.caneta.cor, serie.forma, std::min(serie.tamanho, 9.0), {}});
        const double texto = x + amostra + 5;
        quadro.Escrever({serie.nome,
                         {},
                         {texto, meio - AlturaDaLinha(tamanho) / 2, x + coluna - 4 - texto, AlturaDaLinha(tamanho)},
                         tamanho,
                         false,
                         TAncora::Inicio,
                         cor::kCinzaEscuro,
                         false});
    }
}

TCaixa TPainel::Dispor(TQuadroDoDesenho& quadro) const
{
    const TCaixa area = Area();
    EscreverCentrada(quadro, titulo_, {area.x, lugar_.y, area.largura, kAltoDoTituloDoPainel - 4}, lugar_.Direita(),
                     kTitulo, true, TVertical::Baixo);
    DisporEixos(quadro, area);
    DisporSeries(quadro, area);
    DisporLegenda(quadro);
    quadro.Painel({titulo_, area, x_.de, x_.ate, y_.de, y_.ate, Marcas(x_), Marcas(y_)});
    return area;
}
