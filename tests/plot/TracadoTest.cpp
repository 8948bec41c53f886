// SPDX-License-Identifier: MIT
// The picture's lines and marks: on pixels, dashes where the pen's pattern puts them (carried on
// across a corner), corners of a solid line that meet, marks stamped whole at each point; in an
// SVG file, the same as shapes a viewer draws (a dashed polyline, one circle a point). A
// panel's plot area on the shared pixels whatever its value axis, and a title too long for its
// band drawn whole across the picture.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <gtest/gtest.h>

#include "LinhaCentrada.h"
#include "MedidasDoGrafico.h"
#include "PainelDoGrafico.h"
#include "QuadroDoDesenho.h"
#include "TracadoRapido.h"

namespace {

// A fresh canvas for each test. QImage's constructor leaves its pixels uninitialised, so without
// the fill the checks for blank paper would read whatever the memory held.
QImage Branca()
{
    QImage imagem(120, 60, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

// Whether a pixel is mostly covered by black: an antialiased edge gives greys, and below 128
// counts as ink. The tests therefore probe pixels well inside a stroke or a gap. The point must
// lie within the image.
bool Tinta(const QImage& imagem, int x, int y)
{
    return qGray(imagem.pixel(x, y)) < 128;
}

// Runs the drawing against an SVG generator that writes to memory, and hands back the finished
// document's text.
QByteArray Svg(const std::function<void(QPainter&)>& desenhar)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    svg.setSize(QSize(120, 60));
    QPainter pintor(&svg);
    desenhar(pintor);
    // The generator writes the document out when painting ends, so this has to come before the
    // bytes are returned.
    pintor.end();
    return bytes;
}

} // namespace

TEST(TracadoTest, ADashedLineOnPixelsFollowsThePensPatternAcrossItsCorners)
{
    // A pen 2 wide: dashes of 8 pixels, gaps of 4.
    QImage imagem = Branca();
    {
        // The inner block ends the painter before any pixel is read back.
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        ASSERT_TRUE(PintaEmPixeis(pintor));
        DesenharLinha(pintor, QPen(Qt::black, 2, Qt::DashLine), {QPointF(10, 10), QPointF(90, 10)});
        // 4 pixels across, then down: the first dash goes on round the corner.
        DesenharLinha(pintor, QPen(Qt::black, 2, Qt::DashLine), {QPointF(10, 30), QPointF(14, 30), QPointF(14, 58)});
    }
    // From x = 10 the dashes cover 10 to 18, 22 to 30 and 34 to 42, so 20 and 32 fall in gaps; 95
    // is past the line's end at 90.
    for (const auto& [x, tinta] : std::vector<std::pair<int, bool>>{
             {11, true}, {16, true}, {20, false}, {24, true}, {29, true}, {32, false}, {36, true}, {95, false}})
        EXPECT_EQ(Tinta(imagem, x, 10), tinta) << "at x = " << x;
    // The first dash spends 4 of its 8 pixels before the corner, leaving y = 30 to 34; then a gap
    // to 38, a dash to 46, a gap to 50. A pattern begun again at the corner would put ink at 36
    // and none at 40.
    for (const auto& [y, tinta] :
         std::vector<std::pair<int, bool>>{{31, true}, {33, true}, {36, false}, {40, true}, {45, true}, {48, false}})
        EXPECT_EQ(Tinta(imagem, 14, y), tinta) << "at y = " << y;
}

TEST(TracadoTest, ASolidLineOnPixelsMeetsItselfAtItsCorners)
{
    QImage imagem = Branca();
    {
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        DesenharLinha(pintor, QPen(Qt::black, 4), {QPointF(10, 10), QPointF(50, 10), QPointF(50, 40)});
    }
    EXPECT_TRUE(Tinta(imagem, 30, 10));
    EXPECT_TRUE(Tinta(imagem, 50, 25));
    // The strokes are 4 wide: the first ends at x = 50 and the second begins at y = 10, so this
    // pixel belongs to neither one's own rectangle and only the join inks it.
    EXPECT_TRUE(Tinta(imagem, 51, 9)) << "the outer corner is left open";
    EXPECT_FALSE(Tinta(imagem, 30, 20));
}

TEST(TracadoTest, MarksOnPixelsAreStampedWholeAtEachPoint)
{
    QImage imagem = Branca();
    {
        QPainter pintor(&imagem);
        DesenharMarcas(pintor, TFormaDaMarca::Circulo, 7, Qt::black, {QPointF(20, 20), QPointF(60.5, 30.5)});
        DesenharMarcas(pintor, TFormaDaMarca::Triangulo, 9, Qt::black, {QPointF(100, 40)});
    }
    for (const QPoint& centro : {QPoint(20, 20), QPoint(60, 30), QPoint(100, 41)})
        EXPECT_TRUE(Tinta(imagem, centro.x(), centro.y())) << centro.x() << "," << centro.y();
    // Six pixels from the centre is outside a circle 7 across, but would be inside one of radius
    // 7.
    EXPECT_FALSE(Tinta(imagem, 26, 20));
    EXPECT_FALSE(Tinta(imagem, 40, 20));
    // A triangle points up: its apex row is narrow, its base wide.
    EXPECT_FALSE(Tinta(imagem, 97, 37));
    EXPECT_TRUE(Tinta(imagem, 97, 44));
}

TEST(TracadoTest, AnSvgKeepsDashesAndMarksAsShapes)
{
    const QByteArray svg = Svg([](QPainter& pintor) {
        EXPECT_FALSE(PintaEmPixeis(pintor));
        DesenharLinha(pintor, QPen(Qt::black, 2, Qt::DashLine), {QPointF(10, 10), QPointF(90, 10), QPointF(90, 50)});
        DesenharMarcas(pintor, TFormaDaMarca::Circulo, 7, Qt::black,
                       {QPointF(20, 20), QPointF(30, 20), QPointF(40, 20)});
    });
    // One polyline for both segments: the dashes are an attribute of the stroke, not a shape each.
    EXPECT_EQ(svg.count("<polyline"), 1) << svg.constData();
    EXPECT_TRUE(svg.contains("stroke-dasharray")) << svg.constData();
    EXPECT_EQ(svg.count("<circle") + svg.count("<ellipse"), 3) << svg.constData();
    EXPECT_FALSE(svg.contains("<image")) << "a mark became a bitmap";
}

TEST(TracadoTest, EveryPanelsPlotAreaIsOnTheSharedPixelsWhateverItsValueAxis)
{
    const TMedidasDoGrafico m;
    const TCaixa lugar{0, 100, m.largura, 200};
    TPercurso percurso;
    percurso.tentativas = 270;
    percurso.passoDoEixo = 30;
    const auto numero = [](double v) { return std::to_string(v); };
    std::vector<TCaixa> areas;
    for (const TEixo& eixo : {TEixo{0, 1, 0, 0.25, numero, "chance"}, TEixo{-2, 8, -2, 2, numero, "T"},
                              TEixo{0, 100000, 0, 25000, numero, "a long title on a wide axis"}}) {
        TPainel painel("a panel", lugar, m.Plano());
        painel.EixoDeTentativas(percurso);
        painel.EixoVertical(eixo);
        painel.Linha("a line", {cor::kPreto}, {{0, eixo.de}, {270, eixo.ate}});
        TDesenho desenho;
        TQuadroDoDesenho quadro(desenho, TIdioma::Ingles, MedidaDeTabela);
        areas.push_back(painel.Dispor(quadro));
    }
    for (const TCaixa& area : areas) {
        EXPECT_DOUBLE_EQ(area.x, kEsquerda);
        EXPECT_DOUBLE_EQ(area.Direita(), kEsquerda + m.Plano());
        EXPECT_GT(area.y, lugar.y);
        EXPECT_LT(area.Baixo(), lugar.Baixo());
    }
}

TEST(TracadoTest, ATitleTooLongForItsBandSpreadsOverThePictureRatherThanBeingCut)
{
    const TCaixa faixa{150, 0, 100, 20};
    const std::string titulo = "Each house's mismatching nights after each trial";
    TDesenho desenho;
    TQuadroDoDesenho quadro(desenho, TIdioma::Ingles, MedidaDeTabela);
    ASSERT_GT(quadro.Largura(titulo, kTexto), faixa.largura + 60);
    EscreverCentrada(quadro, titulo, faixa, 400, kTexto, false, TVertical::Cima);
    ASSERT_EQ(desenho.marcas.size(), 1u);
    const auto& texto = std::get<TTextoDoDesenho>(desenho.marcas[0]);
    EXPECT_EQ(texto.texto, titulo) << "cut";
    EXPECT_LT(texto.caixa.x, 150);
    EXPECT_GT(texto.caixa.Direita(), 250);
    EXPECT_GT(texto.caixa.x, 0) << "laid from the picture's very edge";
    EXPECT_LT(texto.caixa.Direita(), 400) << "laid to the picture's very edge";
    // Narrower than the text, the picture gets it shortened, the whole kept beside it.
    TDesenho estreito;
    TQuadroDoDesenho outro(estreito, TIdioma::Ingles, MedidaDeTabela);
    EscreverCentrada(outro, titulo, faixa, 200, kTexto, false, TVertical::Cima);
    const auto& curto = std::get<TTextoDoDesenho>(estreito.marcas[0]);
    EXPECT_TRUE(curto.texto.ends_with("…")) << curto.texto;
    EXPECT_EQ(curto.inteiro, titulo);
    EXPECT_LE(MedidaDeTabela(curto.texto, kTexto, false), curto.caixa.largura);
}

int main(int argc, char** argv)
{
    // Set before the application is built, since its constructor picks the platform plugin; the
    // tests then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text drawing need a live application object, so it stands here for as long as the
    // tests run.
    QGuiApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
