// SPDX-License-Identifier: MIT
#include "Grafico.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextOption>
#include <algorithm>
#include <stdexcept>

#include "FaixaDeCalor.h"
#include "LinhaCentrada.h"
#include "MedidasDoGrafico.h"
#include "Paineis.h"
#include "Percurso.h"

namespace {

constexpr double kFaixaDosRotulos = 22; // the strip that names the searches
constexpr double kEixoDeBaixo = 44;     // the trial axis under the heat strip

QString Contagem(std::size_t n, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(Tr(n == 1 ? singular : plural));
}

QString Resumo(const TDadosDoGrafico& d, const TPercurso& p)
{
    QString texto = Tr("%1 (%2, %3), %4; total %5 after the first action, %6 after the last")
                        .arg(Contagem(static_cast<std::size_t>(d.acoes), "action", "actions"))
                        .arg(Contagem(static_cast<std::size_t>(d.cenarios), "scenario", "scenarios"))
                        .arg(Contagem(static_cast<std::size_t>(d.buscas), "search", "searches"))
                        .arg(Contagem(d.tentativas.size(), "trial", "trials"))
                        .arg(d.primeiroTotal.value_or(0))
                        .arg(d.ultimoTotal.value_or(0));
    if (!p.custoMudou)
        texto += Tr(". No exchange changed the cost, so each was kept; the top panel shows what the temperature would "
                    "do to one that did.");
    if (p.resumido)
        texto += Tr(" Over %1 searches, each is summed up.").arg(kBuscasComCadaTentativa);
    return texto;
}

// What the picture is, in plain words; how the run was asked for follows as a caption.
QString Titulo(const TDadosDoGrafico& d)
{
    const QString buscas = Contagem(static_cast<std::size_t>(d.buscas), "search", "searches");
    if (d.cenarios <= 1)
        return Tr("Simulated annealing: %1 of scenario 1").arg(buscas);
    return Tr("Simulated annealing: %1 over %2")
        .arg(buscas, Contagem(static_cast<std::size_t>(d.cenarios), "scenario", "scenarios"));
}

// The title and the run's summary, wrapped to the picture's width and never cut; returns the
// height they take.
double DesenharTitulo(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                      const TMedidasDoGrafico& m)
{
    QTextOption opcao(Qt::AlignHCenter);
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const double largura = m.largura - 20;
    double topo = 6;
    for (const auto& [texto, fonte] :
         {std::pair{Titulo(dados), Fonte(16, true)}, std::pair{QString::fromStdString(dados.comando), Fonte(kTexto)},
          std::pair{Resumo(dados, percurso), Fonte(kTexto)}}) {
        if (texto.isEmpty())
            continue;
        const QRectF medida = QFontMetricsF(fonte).boundingRect(QRectF(10, topo, largura, 1e6),
                                                                Qt::AlignHCenter | Qt::TextWrapAnywhere, texto);
        pintor.setFont(fonte);
        pintor.drawText(QRectF(10, topo, largura, medida.height()), texto, opcao);
        topo += medida.height() + 2;
    }
    return topo;
}

double XDaTentativa(std::size_t tentativa, const TPercurso& p, const TMedidasDoGrafico& m)
{
    return kEsquerda +
           m.Plano() * static_cast<double>(tentativa) / static_cast<double>(std::max<std::size_t>(p.tentativas, 1));
}

QString NomeDaBusca(const TBuscaNoPercurso& b, const TDadosDoGrafico& dados)
{
    // Named by its first search: a label stands where it starts.
    return dados.cenarios > 1 ? Tr("scenario %1, search %2").arg(b.cenarioDaPrimeira).arg(b.primeiraBusca)
                              : Tr("search %1").arg(b.primeiraBusca);
}

// The searches' names in a strip of their own, as many as fit without overlapping.
void RotularBuscas(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& p, double topo,
                   const TMedidasDoGrafico& m)
{
    pintor.setFont(Fonte(kTexto));
    pintor.setPen(kCinzaEscuro);
    const QFontMetricsF medidas(Fonte(kTexto));
    double maisLargo = 0;
    for (const TBuscaNoPercurso& b : {p.buscas.front(), p.buscas.back()})
        maisLargo = std::max(maisLargo, medidas.horizontalAdvance(NomeDaBusca(b, dados)));
    for (const std::size_t i : BuscasRotuladas(p, m.Plano(), maisLargo + 16)) {
        const double x = XDaTentativa(p.buscas[i].inicio, p, m);
        pintor.drawLine(QPointF(x, topo + 4), QPointF(x, topo + kFaixaDosRotulos));
        pintor.drawText(QPointF(x + 4, topo + kFaixaDosRotulos - 5), NomeDaBusca(p.buscas[i], dados));
    }
}

// Where each search starts, inside a plot area only: never across a title or a label.
void MarcarBuscas(QPainter& pintor, const TPercurso& p, const QRectF& area, const TMedidasDoGrafico& m)
{
    pintor.setPen(QPen(kCinzaEscuro, 1, Qt::DashLine));
    for (const std::size_t inicio : FronteirasDasBuscas(p)) {
        const double x = XDaTentativa(inicio, p, m);
        pintor.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

// The trial axis under the heat strip, on the same round steps as the charts'.
void EixoDeBaixo(QPainter& pintor, const TPercurso& p, std::size_t nivel, double topo, const TMedidasDoGrafico& m)
{
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(kTexto));
    for (std::size_t t = 0; t <= p.tentativas; t += p.passoDoEixo) {
        const double x = XDaTentativa(t, p, m);
        pintor.drawLine(QPointF(x, topo), QPointF(x, topo + 4));
        pintor.drawText(QRectF(x - 40, topo + 4, 80, 16), Qt::AlignHCenter, QString::number(t / p.unidadeDoEixo));
    }
    const std::size_t porBusca =
        p.buscas.empty() ? 0 : (p.buscas.front().fim - p.buscas.front().inicio) / p.buscas.front().juntas;
    if (p.resumido) {
        DesenharLinhaCentrada(pintor, Tr("searches, counted across the run (%1 trials a search)").arg(porBusca),
                              QRectF(kEsquerda, topo + 22, m.Plano(), 18), m.largura, Qt::AlignTop);
        return;
    }
    DesenharLinhaCentrada(pintor,
                          Tr("trial, counted across the run (%1 a search, %2 a level)").arg(porBusca).arg(nivel),
                          QRectF(kEsquerda, topo + 22, m.Plano(), 18), m.largura, Qt::AlignTop);
}

} // namespace

std::size_t TentativasPorNivel(const TDadosDoGrafico& dados)
{
    // The searches' own trials a level: the ticks fall on whole levels.
    return static_cast<std::size_t>(std::max(dados.parametros.Iteracoes, 0));
}

void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TMedidasDoGrafico& m)
{
    DesenharGrafico(pintor, dados, Percorrer(dados, TentativasPorNivel(dados)), m);
}

void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                     const TMedidasDoGrafico& m)
{
    const std::size_t nivel = TentativasPorNivel(dados);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(QRectF(0, 0, m.largura, m.altura), Qt::white);
    pintor.setPen(Qt::black);
    const double topo = DesenharTitulo(pintor, dados, percurso, m);
    RotularBuscas(pintor, dados, percurso, topo, m);

    // What is left is shared out: the lead panel, the temperature, the draws, the heat strip.
    const double inicio = topo + kFaixaDosRotulos;
    const double resto = std::max(300.0, m.altura - inicio - kEixoDeBaixo);
    const double chances = resto * 0.27, temperatura = resto * 0.21, aceitacao = resto * 0.27;
    const bool r = percurso.resumido;
    TPainel painelDasChances(
        r ? Tr("Chance of keeping an exchange that costs more, e^(-increase / T), as each search starts "
               "and ends")
          : Tr("Chance of keeping an exchange that costs more: e^(-increase / T), one step per level"),
        QRectF(0, inicio, m.largura, chances), m.Plano());
    TPainel painelDaTemperatura(r ? Tr("Temperature at each search's first and last level")
                                  : Tr("Temperature, falling level by level"),
                                QRectF(0, inicio + chances, m.largura, temperatura), m.Plano());
    TPainel painelDaAceitacao(
        percurso.resumido
            ? Tr("Per search: the share of draws kept, and of draws below what a costlier exchange would meet")
        : percurso.custoMudou ? Tr("Each exchange's draw r/10^8 against its threshold: kept if below")
                              : Tr("Each draw r/10^8 against its threshold, kept if below: 1 here, "
                                   "as no exchange changed the cost"),
        QRectF(0, inicio + chances + temperatura, m.largura, aceitacao), m.Plano());
    PainelDasChances(painelDasChances, dados, percurso);
    PainelDaTemperatura(painelDaTemperatura, dados, percurso);
    PainelDaAceitacao(painelDaAceitacao, dados, percurso);
    for (TPainel* painel : {&painelDasChances, &painelDaTemperatura, &painelDaAceitacao})
        MarcarBuscas(pintor, percurso, painel->Desenhar(pintor), m);

    const double topoDaFaixa = inicio + chances + temperatura + aceitacao + 30;
    const QRectF faixa(kEsquerda, topoDaFaixa, m.Plano(), std::max(60.0, m.altura - kEixoDeBaixo - topoDaFaixa));
    DesenharFaixaDeCalor(pintor, dados, percurso, faixa);
    MarcarBuscas(pintor, percurso, faixa, m);
    EixoDeBaixo(pintor, percurso, nivel, faixa.bottom(), m);
}

namespace {

// Qt's SVG writer opens a group at every change of pen, brush or transform, drawn in or not, and
// gives each the font too: most of its groups are empty, and most fonts go unused. Without them
// the file is a fraction of the size, and draws the same.
QByteArray SemGruposVazios(const QByteArray& svg)
{
    static const QRegularExpression vazio(QStringLiteral("<g [^>]*>\\s*</g>\\s*"));
    static const QRegularExpression semTexto(
        QStringLiteral("\\s*font-family=\"[^\"]*\" font-size=\"[^\"]*\" font-weight=\"[^\"]*\" "
                       "font-style=\"[^\"]*\"\\s*>((?:\\s*<(?:circle|polyline|polygon|path|rect|ellipse)\\b[^>]*/>)+"
                       "\\s*</g>)"));
    QString texto = QString::fromUtf8(svg);
    texto.remove(vazio);
    texto.replace(semTexto, QStringLiteral(">\\1"));
    return texto.toUtf8();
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
        svg.setResolution(96); // as the PNG's: fonts are in pixels either way
        // A reader of the file hears what a reader of the picture sees.
        svg.setTitle(Titulo(dados));
        const TPercurso percurso = Percorrer(dados, TentativasPorNivel(dados));
        svg.setDescription(Resumo(dados, percurso));
        QPainter pintor;
        if (!pintor.begin(&svg))
            throw std::runtime_error("the SVG picture could not be started");
        DesenharGrafico(pintor, dados, percurso, TMedidasDoGrafico{});
        if (!pintor.end())
            throw std::runtime_error("the SVG picture could not be finished");
        return SemGruposVazios(bytes);
    }
    QImage imagem(kLarguraDoGrafico, kAlturaDoGrafico, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(3780); // 96 dots an inch
    imagem.setDotsPerMeterY(3780);
    {
        QPainter pintor(&imagem);
        DesenharGrafico(pintor, dados, TMedidasDoGrafico{});
    }
    if (!imagem.save(&destino, "PNG"))
        throw std::runtime_error("the PNG picture could not be encoded");
    return bytes;
}
