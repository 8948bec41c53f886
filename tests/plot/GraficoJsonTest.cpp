// SPDX-License-Identifier: MIT
// The picture as the page receives it, in JSON, against the picture the windows paint: the same
// panels, plot areas, ticks, series points and texts, mark for mark, at several densities and
// sizes; and the windows' picture (Portuguese) against the companion's (English), which differ
// only in their words and the way they write a decimal.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

#include "CorridaDeTeste.h"
#include "Disposicao.h"
#include "Grafico.h"
#include "GraficoJson.h"
#include "Percurso.h"

namespace {

QJsonObject Json(const TDadosDoGrafico& dados, const TMedidasDoGrafico& m)
{
    QJsonParseError erro{};
    const QJsonDocument documento =
        QJsonDocument::fromJson(QByteArray::fromStdString(GraficoComoJson(dados, m)), &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    return documento.object();
}

// Draws spread over [0, 1), some kept, some undone, some without a draw, the houses' counts
// moving: every kind of mark the picture has.
TDadosDoGrafico Corrida(int buscas)
{
    return CorridaDeTeste(buscas, [](std::size_t i, TLinhaDeRastro& linha) {
        linha.tentativa.sorteouFracao = i % 7 != 0;
        linha.tentativa.x = static_cast<long double>((i * 37) % 100) / 100;
        linha.tentativa.mantida = i % 3 != 0;
        linha.diferentes[i % 6] = static_cast<std::int32_t>(5 + i % 5);
    });
}

constexpr double kCentesimo = 0.006; // the JSON keeps a hundredth of a pixel

void EsperarCaixa(const QJsonValue& json, const TCaixa& c, const std::string& qual)
{
    const QJsonArray a = json.toArray();
    ASSERT_EQ(a.size(), 4) << qual;
    EXPECT_NEAR(a[0].toDouble(), c.x, kCentesimo) << qual;
    EXPECT_NEAR(a[1].toDouble(), c.y, kCentesimo) << qual;
    EXPECT_NEAR(a[2].toDouble(), c.largura, kCentesimo) << qual;
    EXPECT_NEAR(a[3].toDouble(), c.altura, kCentesimo) << qual;
}

void EsperarPontos(const QJsonValue& json, const std::vector<TPonto>& pontos)
{
    const QJsonArray a = json.toArray();
    ASSERT_EQ(static_cast<std::size_t>(a.size()), 2 * pontos.size());
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        EXPECT_NEAR(a[static_cast<qsizetype>(2 * i)].toDouble(), pontos[i].x, kCentesimo) << i;
        EXPECT_NEAR(a[static_cast<qsizetype>(2 * i + 1)].toDouble(), pontos[i].y, kCentesimo) << i;
    }
}

// Every mark of the JSON against the layout's own, in order.
void EsperarIgual(const QJsonObject& json, const TDesenho& d)
{
    EXPECT_EQ(json["titulo"].toString().toStdString(), d.titulo);
    EXPECT_EQ(json["descricao"].toString().toStdString(), d.titulo + ". " + d.descricao);
    const QJsonArray paineis = json["paineis"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(paineis.size()), d.paineis.size());
    for (std::size_t i = 0; i < d.paineis.size(); ++i) {
        const QJsonObject p = paineis[static_cast<qsizetype>(i)].toObject();
        const TPainelDisposto& n = d.paineis[i];
        EXPECT_EQ(p["titulo"].toString().toStdString(), n.titulo);
        EsperarCaixa(p["area"], n.area, n.titulo);
        EXPECT_EQ(p["marcasX"].toArray().size(), static_cast<qsizetype>(n.marcasX.size())) << n.titulo;
        for (std::size_t k = 0; k < n.marcasY.size(); ++k)
            EXPECT_DOUBLE_EQ(p["marcasY"].toArray()[static_cast<qsizetype>(k)].toDouble(), n.marcasY[k]) << n.titulo;
        EXPECT_DOUBLE_EQ(p["y"].toArray()[0].toDouble(), n.yDe);
        EXPECT_DOUBLE_EQ(p["y"].toArray()[1].toDouble(), n.yAte);
    }
    const QJsonArray marcas = json["marcas"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(marcas.size()), d.marcas.size());
    for (std::size_t i = 0; i < d.marcas.size(); ++i) {
        const QJsonObject j = marcas[static_cast<qsizetype>(i)].toObject();
        SCOPED_TRACE(testing::Message() << "mark " << i << ": " << QJsonDocument(j).toJson().left(200).toStdString());
        if (const auto* t = std::get_if<TTextoDoDesenho>(&d.marcas[i])) {
            ASSERT_EQ(j["tipo"].toString(), "texto");
            EXPECT_EQ(j["texto"].toString().toStdString(), t->texto);
            EXPECT_EQ(j["inteiro"].toString().toStdString(), t->inteiro);
            EsperarCaixa(j["caixa"], t->caixa, t->texto);
            EXPECT_EQ(j["vertical"].toBool(), t->vertical);
        } else if (const auto* l = std::get_if<TLinhaDoDesenho>(&d.marcas[i])) {
            ASSERT_EQ(j["tipo"].toString(), "linha");
            EsperarPontos(j["pontos"], l->pontos);
            EXPECT_EQ(j["cor"].toString().toStdString(), l->cor.Hex());
            EXPECT_EQ(j["tracejada"].toBool(), l->tracejada);
        } else if (const auto* p = std::get_if<TPontosDoDesenho>(&d.marcas[i])) {
            ASSERT_EQ(j["tipo"].toString(), "pontos");
            EsperarPontos(j["pontos"], p->pontos);
        } else {
            const auto& r = std::get<TRetangulo>(d.marcas[i]);
            ASSERT_EQ(j["tipo"].toString(), "retangulo");
            EsperarCaixa(j["caixa"], r.caixa, "rectangle");
            EXPECT_EQ(j["preenchimento"].toString().toStdString(), r.preenchimento ? r.preenchimento->Hex() : "");
        }
    }
}

struct TCaso {
    int buscas;
    double largura, altura;
};

void PrintTo(const TCaso& c, std::ostream* os)
{
    *os << c.buscas << " searches at " << c.largura << "x" << c.altura;
}

class MesmoDesenhoTest : public testing::TestWithParam<TCaso> {};

} // namespace

// The page's JSON is the windows' layout: laid out by the same code, the text measured by the
// table of the font the windows paint in, which gives the widths Qt gives.
TEST_P(MesmoDesenhoTest, ThePageGetsTheWindowsLayout)
{
    const TCaso c = GetParam();
    const TDadosDoGrafico dados = Corrida(c.buscas);
    const TMedidasDoGrafico m{c.largura, c.altura};
    const TDesenho janelas = DesenhoDasJanelas(dados, Percorrer(dados), m, TIdioma::Portugues);
    EsperarIgual(Json(dados, m), janelas);
}

// The companion's English picture has the windows' very panels, ticks and series; its texts
// differ in words, and its numbers only in the decimal point.
TEST_P(MesmoDesenhoTest, TheCompanionsPictureDiffersOnlyInLanguage)
{
    const TCaso c = GetParam();
    const TDadosDoGrafico dados = Corrida(c.buscas);
    const TMedidasDoGrafico m{c.largura, c.altura};
    const TPercurso percurso = Percorrer(dados);
    const TDesenho pt = DesenhoDasJanelas(dados, percurso, m, TIdioma::Portugues);
    const TDesenho en = DesenhoDasJanelas(dados, percurso, m, TIdioma::Ingles);
    ASSERT_EQ(pt.paineis.size(), en.paineis.size());
    for (std::size_t i = 0; i < pt.paineis.size(); ++i) {
        EXPECT_EQ(pt.paineis[i].area, en.paineis[i].area);
        EXPECT_EQ(pt.paineis[i].marcasX, en.paineis[i].marcasX);
        EXPECT_EQ(pt.paineis[i].marcasY, en.paineis[i].marcasY);
    }
    // The data: every line and point mark inside a plot area, the same in both.
    const auto dados_ = [](const TDesenho& d) {
        std::vector<std::vector<TPonto>> series;
        for (const TMarca& marca : d.marcas) {
            if (const auto* l = std::get_if<TLinhaDoDesenho>(&marca); l && l->recorte)
                series.push_back(l->pontos);
            if (const auto* p = std::get_if<TPontosDoDesenho>(&marca); p && p->recorte)
                series.push_back(p->pontos);
        }
        return series;
    };
    EXPECT_EQ(dados_(pt), dados_(en));
    // The value axes' labels, the one place a decimal is written: "0,25" against "0.25".
    const auto rotulos = [](const TDesenho& d) {
        std::vector<std::string> textos;
        for (const TMarca& marca : d.marcas)
            if (const auto* t = std::get_if<TTextoDoDesenho>(&marca); t && t->ancora == TAncora::Fim)
                textos.push_back(t->texto);
        return textos;
    };
    std::vector<std::string> comPontos = rotulos(pt);
    for (std::string& t : comPontos)
        std::replace(t.begin(), t.end(), ',', '.');
    EXPECT_EQ(comPontos, rotulos(en));
    EXPECT_NE(rotulos(pt), rotulos(en)) << "Portuguese writes its decimals with a comma";
}

INSTANTIATE_TEST_SUITE_P(GraficoJson, MesmoDesenhoTest,
                         testing::Values(TCaso{1, 1280, 960}, TCaso{3, 662, 560}, TCaso{51, 1024, 768},
                                         TCaso{300, 800, 600}),
                         [](const testing::TestParamInfo<TCaso>& i) {
                             return std::to_string(i.param.buscas) + "_searches_" +
                                    std::to_string(static_cast<int>(i.param.largura));
                         });

namespace {

// The numbers a list of texts writes, in order of value, decimals written with a point.
std::multiset<std::string> Numeros(const QStringList& textos)
{
    static const QRegularExpression numero(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    std::multiset<std::string> numeros;
    for (const QString& texto : textos)
        for (const QRegularExpressionMatch& m : numero.globalMatch(texto))
            numeros.insert(m.captured().replace(',', '.').toStdString());
    return numeros;
}

} // namespace

// The page's SVG (its texts are the JSON's) and the companion's (English, painted by Qt) carry
// the same numbers: ticks, counts, costs, the legends' increases.
TEST_P(MesmoDesenhoTest, ThePagesAndTheCompanionsSvgCarryTheSameNumbers)
{
    const TDadosDoGrafico dados = Corrida(GetParam().buscas);
    QStringList daPagina;
    for (const QJsonValue marca : Json(dados, {})["marcas"].toArray())
        if (marca["tipo"] == "texto")
            daPagina << marca["texto"].toString();
    QStringList doCompanheiro;
    QXmlStreamReader leitor(DesenharGrafico(dados, TFormatoDoGrafico::Svg));
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QLatin1String("text"))
            doCompanheiro << leitor.readElementText(QXmlStreamReader::IncludeChildElements);
    ASSERT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    ASSERT_GT(Numeros(daPagina).size(), 20u);
    EXPECT_EQ(Numeros(daPagina), Numeros(doCompanheiro)) << daPagina.join('|').toStdString() << "\n---\n"
                                                         << doCompanheiro.join('|').toStdString();
}

// A size the layout has no room in, or none at all, is refused with a clear message.
TEST(GraficoJson, ASizeWithoutRoomIsRefused)
{
    const TDadosDoGrafico dados = Corrida(1);
    for (const TMedidasDoGrafico m : {TMedidasDoGrafico{479, 600}, TMedidasDoGrafico{800, 299},
                                      TMedidasDoGrafico{std::nan(""), 600}, TMedidasDoGrafico{800, 1e9}})
        EXPECT_THROW(GraficoComoJson(dados, m), std::invalid_argument) << m.largura << "x" << m.altura;
    EXPECT_NO_THROW(GraficoComoJson(dados, {480, 300}));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
