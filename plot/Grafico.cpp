// SPDX-License-Identifier: MIT
#include "Grafico.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "FaixaDeCalor.h"

namespace {

constexpr int kEsquerda = 130; // the plot areas' left edge, shared by every panel
constexpr int kDireita = 200;  // room for the legends, right of the plot areas
constexpr int kLarguraDoPlano = kLarguraDoGrafico - kEsquerda - kDireita;
const QFont kFonte(QStringLiteral("DejaVu Sans"), 10); // 13 pixels at 96 dpi

// A panel: a chart of its own height, whose plot area runs over the same pixels as every other
// panel's, so that one trial sits at one x all the way down.
struct TPainel {
    std::unique_ptr<QChart> grafico = std::make_unique<QChart>();
    QRectF lugar; // where it goes in the picture

    TPainel(const QString& titulo, double topo, double altura) : lugar(0, topo, kLarguraDoGrafico, altura)
    {
        grafico->setTitle(titulo);
        grafico->setTitleFont(QFont(kFonte.family(), 11, QFont::Bold));
        grafico->setFont(kFonte);
        grafico->legend()->setFont(kFonte);
        grafico->legend()->setAlignment(Qt::AlignRight);
        grafico->setBackgroundRoundness(0);
        grafico->setAnimationOptions(QChart::NoAnimation);
    }

    QValueAxis* EixoDeTentativas(int tentativas, bool comTitulo)
    {
        auto* eixo = new QValueAxis;
        eixo->setRange(0.5, tentativas + 0.5);
        eixo->setLabelFormat("%d");
        eixo->setLabelsFont(kFonte);
        if (comTitulo)
            eixo->setTitleText(QStringLiteral("trial, counted across the run"));
        eixo->setTitleFont(kFonte);
        grafico->addAxis(eixo, Qt::AlignBottom);
        return eixo;
    }

    template <class Eixo> Eixo* EixoVertical(Eixo* eixo, const QString& titulo)
    {
        eixo->setTitleText(titulo);
        eixo->setTitleFont(kFonte);
        eixo->setLabelsFont(kFonte);
        grafico->addAxis(eixo, Qt::AlignLeft);
        return eixo;
    }

    void Acrescentar(QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y)
    {
        grafico->addSeries(serie);
        serie->attachAxis(x);
        serie->attachAxis(y);
    }

    void Desenhar(QPainter& pintor)
    {
        QGraphicsScene cena;
        cena.addItem(grafico.get());
        grafico->resize(lugar.size());
        // The legend stands apart, right of the plot; the margins are then nudged until the plot
        // area covers the very pixels that every other panel's covers, whatever room the axis
        // labels take.
        QLegend* legenda = grafico->legend();
        legenda->detachFromChart();
        legenda->setBackgroundVisible(false);
        legenda->setGeometry(QRectF(kEsquerda + kLarguraDoPlano + 15, 40, kDireita - 20, lugar.height() - 80));
        QMargins margens(0, 0, 0, 0);
        for (int passo = 0; passo < 4; ++passo) {
            grafico->setMargins(margens);
            grafico->layout()->invalidate();
            grafico->layout()->activate();
            const QRectF area = grafico->plotArea();
            margens.setLeft(margens.left() + static_cast<int>(std::lround(kEsquerda - area.left())));
            margens.setRight(margens.right() +
                             static_cast<int>(std::lround(area.right() - (kEsquerda + kLarguraDoPlano))));
        }
        legenda->update();
        cena.render(&pintor, lugar, QRectF(QPointF(0, 0), lugar.size()));
        cena.removeItem(grafico.get());
    }
};

QLineSeries* Linha(const QString& nome, QColor cor, qreal espessura = 2)
{
    auto* serie = new QLineSeries;
    serie->setName(nome);
    QPen caneta(cor);
    caneta.setWidthF(espessura);
    serie->setPen(caneta);
    return serie;
}

QScatterSeries* Pontos(const QString& nome, QColor cor, QScatterSeries::MarkerShape forma)
{
    auto* serie = new QScatterSeries;
    serie->setName(nome);
    serie->setColor(cor);
    serie->setBorderColor(cor.darker(130));
    serie->setMarkerShape(forma);
    serie->setMarkerSize(7);
    return serie;
}

void PainelDaTemperatura(TPainel& painel, const TDadosDoGrafico& dados)
{
    const int n = static_cast<int>(dados.tentativas.size());
    auto* temperatura = Linha(QStringLiteral("temperature"), QColor(0xc0, 0x39, 0x2b));
    double minima = 1e300, maxima = 0;
    for (int i = 0; i < n; ++i) { // one step per level: flat over the level's trials
        const auto T = static_cast<double>(dados.tentativas[static_cast<std::size_t>(i)].tentativa.temperatura);
        temperatura->append(i + 0.5, T);
        temperatura->append(i + 1.5, T);
        minima = std::min(minima, T);
        maxima = std::max(maxima, T);
    }
    auto* y = new QLogValueAxis;
    y->setBase(100); // a label every two decades: room for each on a short panel
    y->setLabelFormat("%g");
    y->setMinorTickCount(1);
    y->setRange(std::pow(100, std::floor(std::log(minima) / std::log(100))),
                std::pow(100, std::ceil(std::log(maxima) / std::log(100))));
    painel.Acrescentar(temperatura, painel.EixoDeTentativas(n, false),
                       painel.EixoVertical(y, QStringLiteral("T (log scale)")));
}

void PainelDosCustos(TPainel& painel, const TDadosDoGrafico& dados)
{
    const int n = static_cast<int>(dados.tentativas.size());
    auto* antes = Linha(QStringLiteral("work cost before"), QColor(0x95, 0xa5, 0xa6), 5);
    auto* depois = Linha(QStringLiteral("work cost after"), QColor(0x29, 0x80, 0xb9), 2.5);
    auto* melhor = Linha(QStringLiteral("best cost of the run"), QColor(0x27, 0xae, 0x60), 1.5);
    melhor->setPen(QPen(QColor(0x27, 0xae, 0x60), 2, Qt::DashLine));
    std::int32_t minimo = INT32_MAX, maximo = INT32_MIN;
    for (int i = 0; i < n; ++i) {
        const TTentativa& t = dados.tentativas[static_cast<std::size_t>(i)].tentativa;
        antes->append(i + 1, t.custoAnterior);
        depois->append(i + 1, t.custoNovo);
        melhor->append(i + 1, t.melhorCusto);
        minimo = std::min({minimo, t.custoAnterior, t.custoNovo, t.melhorCusto});
        maximo = std::max({maximo, t.custoAnterior, t.custoNovo, t.melhorCusto});
    }
    QValueAxis* x = painel.EixoDeTentativas(n, false);
    auto* y = painel.EixoVertical(new QValueAxis, QStringLiteral("cost"));
    const double folga = std::max(50.0, (maximo - minimo) * 0.1);
    y->setRange(minimo - folga, maximo + folga);
    y->setLabelFormat("%d");
    for (QLineSeries* serie : {antes, depois, melhor})
        painel.Acrescentar(serie, x, y);
}

void PainelDaAceitacao(TPainel& painel, const TDadosDoGrafico& dados)
{
    const int n = static_cast<int>(dados.tentativas.size());
    auto* limiar = Pontos(QStringLiteral("threshold"), QColor(0x8e, 0x44, 0xad), QScatterSeries::MarkerShapeRectangle);
    limiar->setMarkerSize(5);
    auto* mantidas = Pontos(QStringLiteral("draw, kept"), QColor(0x27, 0xae, 0x60), QScatterSeries::MarkerShapeCircle);
    auto* desfeitas =
        Pontos(QStringLiteral("draw, undone"), QColor(0xe6, 0x7e, 0x22), QScatterSeries::MarkerShapeTriangle);
    for (int i = 0; i < n; ++i) {
        const TTentativa& t = dados.tentativas[static_cast<std::size_t>(i)].tentativa;
        if (!t.sorteouFracao)
            continue; // a fall in cost is kept without a draw
        limiar->append(i + 1, std::min(1.1, static_cast<double>(t.y)));
        (t.mantida ? mantidas : desfeitas)->append(i + 1, static_cast<double>(t.x));
    }
    QValueAxis* x = painel.EixoDeTentativas(n, false);
    auto* y = painel.EixoVertical(new QValueAxis, QStringLiteral("draw, threshold"));
    y->setRange(0, 1.1);
    for (QScatterSeries* serie : {limiar, mantidas, desfeitas})
        painel.Acrescentar(serie, x, y);
}

// A dashed line and a label where each search starts, across every panel.
void MarcarBuscas(QPainter& pintor, const TDadosDoGrafico& dados, double topo, double base)
{
    const double n = static_cast<double>(dados.tentativas.size());
    pintor.setFont(kFonte);
    int busca = -1, cenario = -1;
    for (std::size_t i = 0; i < dados.tentativas.size(); ++i) {
        const TLinhaDeRastro& l = dados.tentativas[i];
        if (l.busca == busca && l.cenario == cenario)
            continue;
        busca = l.busca;
        cenario = l.cenario;
        const double x = kEsquerda + static_cast<double>(i) / n * kLarguraDoPlano;
        pintor.setPen(QPen(QColor(0x34, 0x49, 0x5e), 1.5, Qt::DashLine));
        pintor.drawLine(QPointF(x, topo), QPointF(x, base));
        pintor.setPen(QColor(0x34, 0x49, 0x5e));
        pintor.drawText(QPointF(x + 4, topo + 16), QStringLiteral("scenario %1, search %2").arg(cenario).arg(busca));
    }
}

QString Contagem(std::size_t n, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? singular : plural));
}

QString Titulo(const TDadosDoGrafico& d)
{
    return QStringLiteral("%1\n%2 (%3, %4), %5; total %6 after the first action, %7 after the last")
        .arg(QString::fromStdString(d.comando))
        .arg(Contagem(static_cast<std::size_t>(d.acoes), "action", "actions"))
        .arg(Contagem(static_cast<std::size_t>(d.cenarios), "scenario", "scenarios"))
        .arg(Contagem(static_cast<std::size_t>(d.buscas), "search", "searches"))
        .arg(Contagem(d.tentativas.size(), "trial", "trials"))
        .arg(d.primeiroTotal.value_or(0))
        .arg(d.ultimoTotal.value_or(0));
}

void Desenhar(QPainter& pintor, const TDadosDoGrafico& dados)
{
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(QRect(0, 0, kLarguraDoGrafico, kAlturaDoGrafico), Qt::white);
    pintor.setPen(Qt::black);
    pintor.setFont(QFont(kFonte.family(), 12, QFont::Bold));
    pintor.drawText(QRectF(10, 4, kLarguraDoGrafico - 20, 44), Qt::AlignCenter | Qt::TextWordWrap, Titulo(dados));

    TPainel temperatura(QStringLiteral("Temperature, one step per level"), 45, 210);
    TPainel custos(QStringLiteral("Cost of the work solution, and the best of the run"), 255, 230);
    TPainel aceitacao(QStringLiteral("Acceptance: the draw r/10^8 against the threshold e^((previous - new)/T)"), 485,
                      230);
    PainelDaTemperatura(temperatura, dados);
    PainelDosCustos(custos, dados);
    PainelDaAceitacao(aceitacao, dados);
    for (TPainel* painel : {&temperatura, &custos, &aceitacao})
        painel->Desenhar(pintor);
    const QRectF faixa(kEsquerda, 750, kLarguraDoPlano, 150);
    DesenharFaixaDeCalor(pintor, dados, faixa, kFonte);
    MarcarBuscas(pintor, dados, 85, faixa.bottom());
}

} // namespace

QByteArray DesenharGrafico(const TDadosDoGrafico& dados, TFormatoDoGrafico formato)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    if (formato == TFormatoDoGrafico::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&destino);
        svg.setSize(QSize(kLarguraDoGrafico, kAlturaDoGrafico));
        svg.setViewBox(QRect(0, 0, kLarguraDoGrafico, kAlturaDoGrafico));
        svg.setTitle(Titulo(dados));
        QPainter pintor;
        if (!pintor.begin(&svg))
            throw std::runtime_error("the SVG picture could not be started");
        Desenhar(pintor, dados);
        if (!pintor.end())
            throw std::runtime_error("the SVG picture could not be finished");
        return bytes;
    }
    QImage imagem(kLarguraDoGrafico, kAlturaDoGrafico, QImage::Format_RGB32);
    {
        QPainter pintor(&imagem);
        Desenhar(pintor, dados);
    }
    if (!imagem.save(&destino, "PNG"))
        throw std::runtime_error("the PNG picture could not be encoded");
    return bytes;
}
