// SPDX-License-Identifier: MIT
// The labels a reader finds on the picture, read as the texts of its SVG file: every axis runs to
// a labelled end, the chances' and shares' up to "1.00", the trials' to the last trial (or, summed
// up, the last search), the temperature's to a power of ten at or above the hottest level. The
// houses' figures (6 to 9) stay away from the axes' numbers, so that a text "0" or "90" can only
// be a tick's label, and a "7" only the heat strip's legend.
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

#include "CorridaDeTeste.h"
#include "Grafico.h"

namespace {

QStringList Textos(const QByteArray& svg)
{
    QStringList textos;
    QXmlStreamReader leitor(svg);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QLatin1String("text"))
            textos << leitor.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return textos;
}

// The exponent of a power of ten written as the picture writes it ("10⁶", "10⁻²"), if it is one.
std::optional<int> Expoente(const QString& texto)
{
    static const QString altos = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    if (!texto.startsWith(QStringLiteral("10")) || texto.size() < 3)
        return std::nullopt;
    int valor = 0, sinal = 1;
    for (const QChar c : texto.mid(2)) {
        if (c == QChar(0x207b)) {
            sinal = -1;
            continue;
        }
        const qsizetype d = altos.indexOf(c);
        if (d < 0)
            return std::nullopt;
        valor = valor * 10 + static_cast<int>(d);
    }
    return sinal * valor;
}

} // namespace

struct TFimDoEixo {
    int buscas;
    const char* ultimo; // the trial axes' last label: the last trial, or summed up the last search
};

class FimDosEixosTest : public testing::TestWithParam<TFimDoEixo> {};

// Each axis's end is a tick of its own, labelled like the others.
TEST_P(FimDosEixosTest, EveryAxisIsLabelledAtItsEnd)
{
    const TFimDoEixo e = GetParam();
    const QStringList textos = Textos(DesenharGrafico(CorridaDeTeste(e.buscas), TFormatoDoGrafico::Svg));
    ASSERT_FALSE(textos.isEmpty());
    // The chances and the shares of draws: two panels from "0.00" to "1.00".
    EXPECT_EQ(textos.count("0.00"), 2) << textos.join('|').toStdString();
    EXPECT_EQ(textos.count("1.00"), textos.count("0.00")) << textos.join('|').toStdString();
    // The four charts' trial axes (the cost's, the chances', the temperature's, the draws') and
    // the one under the heat strip, each from 0 to its end.
    EXPECT_EQ(textos.count("0"), 5) << textos.join('|').toStdString();
    EXPECT_EQ(textos.count(e.ultimo), textos.count("0")) << textos.join('|').toStdString();
    // The temperature's labels, powers of ten, reach the hottest level.
    int maisAlta = -100;
    for (const QString& t : textos)
        if (const std::optional<int> expoente = Expoente(t))
            maisAlta = std::max(maisAlta, *expoente);
    EXPECT_GE(maisAlta, std::log10(static_cast<double>(TemperaturaDeTeste(e.buscas, 1))))
        << textos.join('|').toStdString();
    // The heat strip: each house's row named, each count from the fewest to the most in its
    // legend, and the houses' total, which never moved.
    for (int casa = 0; casa < 6; ++casa)
        EXPECT_EQ(textos.count(QStringLiteral("Casa %1").arg(casa)), 1) << casa;
    for (int contagem = 6; contagem <= 9; ++contagem)
        EXPECT_EQ(textos.count(QString::number(contagem)), 1) << contagem;
    EXPECT_TRUE(textos.join(' ').contains("all houses: 47, the same after every trial"))
        << textos.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grafico, FimDosEixosTest,
                         testing::Values(TFimDoEixo{1, "90"},   // every trial, a tick a level
                                         TFimDoEixo{4, "360"},  // twelve ticks of three levels
                                         TFimDoEixo{60, "60"}), // summed up: twelve ticks of five searches
                         [](const testing::TestParamInfo<TFimDoEixo>& i) {
                             return std::to_string(i.param.buscas) + "_searches";
                         });

// On a picture as small as the window Busca gets, a value axis has room for few labels: those
// that would run into the one below are left out, and no two that stand overlap.
TEST(Grafico, ValueLabelsNeverOverlapOnASmallPicture)
{
    constexpr double kAltura = 13; // the labels' pixel size
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    svg.setSize(QSize(640, 400));
    svg.setResolution(96);
    {
        QPainter pintor(&svg);
        DesenharGrafico(pintor, CorridaDeTeste(3), TMedidasDoGrafico{640, 400});
    }
    // A value axis's labels: a share or chance ("0.25"), or a power of ten ("10²").
    static const QRegularExpression rotuloDeValor(QStringLiteral("^\\d\\.\\d\\d$"));
    std::vector<double> alturas;
    QXmlStreamReader leitor(bytes);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QLatin1String("text")) {
            const double y = leitor.attributes().value("y").toDouble();
            const QString texto = leitor.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (rotuloDeValor.match(texto).hasMatch() || Expoente(texto))
                alturas.push_back(y);
        }
    ASSERT_GE(alturas.size(), 3u) << "each value axis keeps a label";
    std::sort(alturas.begin(), alturas.end());
    for (std::size_t i = 1; i < alturas.size(); ++i)
        EXPECT_GE(alturas[i] - alturas[i - 1], kAltura) << "labels at y = " << alturas[i - 1] << " and " << alturas[i];
}
