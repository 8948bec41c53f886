// SPDX-License-Identifier: MIT
// The picture as the page receives it, in JSON: its trial axis has the layout's round step, and
// past 50 searches each search's summary gives the chances of keeping a costlier exchange at the
// search's hottest level (its start) and at its coldest (its end).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

#include "CorridaDeTeste.h"
#include "GraficoJson.h"
#include "Percurso.h"

namespace {

QJsonObject Json(const TDadosDoGrafico& dados)
{
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(GraficoComoJson(dados)), &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    return documento.object();
}

// e^(-aumento / T), to the precision JSON's doubles carry.
void EsperarChance(const QJsonValue& valor, int aumento, long double temperatura, const char* qual)
{
    const double esperada = static_cast<double>(std::exp(-aumento / temperatura));
    EXPECT_NEAR(valor.toDouble(-1), esperada, 1e-12 * esperada)
        << qual << " at T = " << static_cast<double>(temperatura);
}

} // namespace

// 4 searches of 90 trials, 10 a level: 360 trials, twelve ticks of three levels.
TEST(GraficoJson, TheTrialAxisStepIsTheLayouts)
{
    const TDadosDoGrafico dados = CorridaDeTeste(4);
    const QJsonObject eixo = Json(dados)["eixoX"].toObject();
    EXPECT_EQ(eixo["passo"].toInt(), 30);
    EXPECT_EQ(static_cast<std::size_t>(eixo["passo"].toInt()), Percorrer(dados, kTentativasPorNivel).passoDoEixo);
    const QJsonArray rotulos = eixo["rotulos"].toArray();
    ASSERT_EQ(rotulos.size(), 13);
    EXPECT_EQ(rotulos.last()["x"].toInt(), 360);
    EXPECT_EQ(rotulos.last()["texto"].toString(), QStringLiteral("360"));
}

// Past 50 searches, each summary's chances: at the start (the hottest level) and at the end (the
// coldest), for one mismatch more (+50) and ten more (+500); the end's always below the start's.
TEST(GraficoJson, EachSummaryEndsAtItsColdestLevelsChance)
{
    constexpr int kBuscas = 53;
    const QJsonObject json = Json(CorridaDeTeste(kBuscas));
    ASSERT_TRUE(json["resumido"].toBool());
    const QJsonArray resumos = json["resumos"].toArray();
    ASSERT_EQ(resumos.size(), kBuscas);
    for (int b = 1; b <= kBuscas; ++b) {
        SCOPED_TRACE(b);
        const QJsonObject r = resumos[b - 1].toObject();
        ASSERT_EQ(r["busca"].toInt(), b);
        const long double quente = TemperaturaDeTeste(b, 1), fria = TemperaturaDeTeste(b, kNiveisPorBusca);
        EsperarChance(r["chanceMais1NoInicio"], kCustoDeUmaDiferenca, quente, "+50 at the start");
        EsperarChance(r["chanceMais10NoInicio"], 10 * kCustoDeUmaDiferenca, quente, "+500 at the start");
        EsperarChance(r["chanceMais1NoFim"], kCustoDeUmaDiferenca, fria, "+50 at the end");
        EsperarChance(r["chanceMais10NoFim"], 10 * kCustoDeUmaDiferenca, fria, "+500 at the end");
        EXPECT_LT(r["chanceMais1NoFim"].toDouble(), r["chanceMais1NoInicio"].toDouble());
        EXPECT_LT(r["chanceMais10NoFim"].toDouble(), r["chanceMais10NoInicio"].toDouble());
    }
}
