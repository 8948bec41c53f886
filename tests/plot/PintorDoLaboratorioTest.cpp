// SPDX-License-Identifier: MIT
// The laboratory's marks painted with QPainter: the estimate the companion and the page lay out
// with is never narrower than the font painted, a layout measured with that font keeps its texts
// apart too, and the same marks give the same file's bytes.
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "CorridaEmPassos.h"
#include "GraficoDoLaboratorio.h"
#include "InstanciaDoLaboratorio.h"
#include "PintorDoLaboratorio.h"

namespace {

// Plays a whole search to its end and hands back its summary, so the tests lay out a chart with
// figures a real run produced.
TResumoDaCorrida Resumo(TTipoDeCorrida tipo)
{
    TEsquema esquema;
    esquema.Busca.Alfa = 0.7;
    TCorridaEmPassos corrida(CriarProblema(TDescricaoDaInstancia{}, TRegra::Repeticao), tipo, esquema, 2);
    // Built before the first step, so the cost it starts from is the one the run holds before any
    // trial.
    TResumoDaCorrida resumo(corrida.Total(), corrida.Ultimo().custo);
    while (!corrida.Terminada()) {
        // One trial at a time, because Ultimo gives just the latest state: a longer stride would
        // leave the states in between out of the summary.
        corrida.Avancar(1);
        resumo.Anotar(corrida.Ultimo());
    }
    return resumo;
}

// Fixed figures rather than searches: one line reaches the optimum of 3300 twice, the other stops
// at 3500 at best.
TComparacaoParaDesenhar Comparacao()
{
    TComparacaoParaDesenhar c;
    c.custoInicial = 4000;
    c.otimo = {3300, true};
    c.linhas.push_back({"recozimento",
                        {3300, 3350, 3400, 3300},
                        {3900, 3800, 3700, 3600, 3500, 3450, 3400, 3350, 3330, 3320},
                        {},
                        {}});
    c.linhas.push_back(
        {"descida", {3500, 3600, 3550, 3700}, {3800, 3700, 3650, 3600, 3600, 3600, 3600, 3600, 3590, 3580}, {}, {}});
    return c;
}

// The two charts in both languages serve only as a source of texts. Each text is then measured in
// both weights and at three sizes, whatever size it was laid out with, so 12 here does not limit
// what is compared.
TEST(PintorDoLaboratorio, TheEstimateIsNeverNarrowerThanThePaintedFont)
{
    const TMedidaEstimada estimada;
    const TMedidaDoQt doQt;
    std::vector<TMarcasDoLaboratorio> desenhos;
    for (TIdiomaDoGrafico idioma : {TIdiomaDoGrafico::Portugues, TIdiomaDoGrafico::Ingles}) {
        const TFormaDoGrafico forma{640, 480, 12, idioma};
        desenhos.push_back(DesenharCorrida(Resumo(TTipoDeCorrida::Recozimento), {"recozimento", {3300, true}, 1000, 1},
                                           forma, estimada));
        desenhos.push_back(DesenharComparacao(Comparacao(), forma, estimada));
    }
    for (const TMarcasDoLaboratorio& m : desenhos)
        for (const TTextoDaMarca& t : m.textos)
            for (bool negrito : {false, true})
                for (double tamanho : {9.0, 12.0, 16.0})
                    EXPECT_GE(estimada.Largura(t.texto, tamanho, negrito), doQt.Largura(t.texto, tamanho, negrito))
                        << t.texto << " at " << tamanho << (negrito ? " bold" : "");
}

TEST(PintorDoLaboratorio, ALayoutMeasuredInThePaintedFontKeepsItsTextsApart)
{
    const TMedidaDoQt medida;
    for (double tamanho : {9.0, 12.0, 16.0}) {
        // The frame is worked out anew for each text size, and the same measure serves the layout
        // and the boxes checked below.
        const TFormaDoGrafico forma{MenorLargura(tamanho), MenorAltura(tamanho), tamanho, TIdiomaDoGrafico::Portugues};
        for (const TMarcasDoLaboratorio& m :
             {DesenharCorrida(Resumo(TTipoDeCorrida::Descida), {"descida", {3300, false}, 0, 0}, forma, medida),
              DesenharComparacao(Comparacao(), forma, medida)}) {
            std::vector<TCaixaDoTexto> caixas;
            for (const TTextoDaMarca& t : m.textos) {
                const TCaixaDoTexto c = CaixaDoTexto(t, medida);
                EXPECT_LE(c.direita, m.largura + 0.01) << t.texto;
                // Two boxes overlap only if they do on both axes. The comparisons are strict, so a
                // box ending at 50 and one starting at 50 pass.
                for (const TCaixaDoTexto& o : caixas)
                    EXPECT_FALSE(c.esquerda < o.direita && o.esquerda < c.direita && c.topo < o.base && o.topo < c.base)
                        << t.texto;
                // Added after its own check, so a box is never compared with itself and each pair
                // is compared once.
                caixas.push_back(c);
            }
        }
    }
}

TEST(PintorDoLaboratorio, TheSameMarksGiveTheSameBytesAndPaintWhereTheyLie)
{
    TMarcasDoLaboratorio m;
    m.largura = 100;
    m.altura = 60;
    m.retangulos.push_back({10, 10, 30, 20, {200, 40, 40, 255}});
    m.tracos.push_back({{{50, 5}, {50, 55}}, {0, 0, 255, 255}, 3, false});
    m.textos.push_back({60, 40, "ótimo", 12, TAncoraDoTexto::Inicio, {0, 0, 0, 255}, false});
    for (TFormatoDoGrafico formato : {TFormatoDoGrafico::Png, TFormatoDoGrafico::Svg}) {
        const QByteArray uma = DesenharMarcas(m, formato), outra = DesenharMarcas(m, formato);
        EXPECT_EQ(uma, outra);
        EXPECT_FALSE(uma.isEmpty());
    }
    QImage imagem;
    // An assertion that stops the test, since the pixels below can be read only from a decoded
    // image.
    ASSERT_TRUE(imagem.loadFromData(DesenharMarcas(m, TFormatoDoGrafico::Png), "PNG"));
    EXPECT_EQ(imagem.size(), QSize(100, 60));
    // The rectangle's centre: 10 + 30/2 across, 10 + 20/2 down. The next two points are halfway
    // along the stroke and clear of every mark, where the background shows.
    EXPECT_EQ(imagem.pixelColor(25, 20), QColor(200, 40, 40));
    EXPECT_EQ(imagem.pixelColor(50, 30), QColor(0, 0, 255));
    EXPECT_EQ(imagem.pixelColor(5, 50), QColor(255, 255, 255));
    const QByteArray svg = DesenharMarcas(m, TFormatoDoGrafico::Svg);
    // The SVG must carry the word as UTF-8 text, not only as drawn outlines.
    EXPECT_TRUE(svg.contains("ótimo"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application is constructed, which is when Qt picks its platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to outlive the tests, as Qt's fonts need a living QGuiApplication.
    QGuiApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
