// SPDX-License-Identifier: MIT
#include "Grafico.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <stdexcept>

#include "TracadoRapido.h"

namespace {

QFont Fonte(double pixels, bool negrito)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(static_cast<int>(pixels));
    fonte.setBold(negrito);
    return fonte;
}

QColor Cor(const TCor& c)
{
    return QColor(c.r, c.g, c.b);
}

QRectF Retangulo(const TCaixa& c)
{
    return QRectF(c.x, c.y, c.largura, c.altura);
}

QList<QPointF> Pontos(const std::vector<TPonto>& pontos)
{
    QList<QPointF> lista;
    lista.reserve(static_cast<qsizetype>(pontos.size()));
    for (const TPonto& p : pontos)
        lista << QPointF(p.x, p.y);
    return lista;
}

void Recortar(QPainter& pintor, const std::optional<TCaixa>& recorte)
{
    if (recorte)
        pintor.setClipRect(Retangulo(*recorte));
    else
        pintor.setClipping(false);
}

void Pintar(QPainter& pintor, const TLinhaDoDesenho& l)
{
    Recortar(pintor, l.recorte);
    DesenharLinha(pintor, QPen(Cor(l.cor), l.espessura, l.tracejada ? Qt::DashLine : Qt::SolidLine), Pontos(l.pontos));
}

void Pintar(QPainter& pintor, const TRetangulo& r)
{
    pintor.setClipping(false);
    if (r.preenchimento)
        pintor.fillRect(Retangulo(r.caixa), Cor(*r.preenchimento));
    if (r.borda) {
        pintor.setPen(QPen(Cor(*r.borda), 1));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(Retangulo(r.caixa));
    }
}

void Pintar(QPainter& pintor, const TPontosDoDesenho& p)
{
    Recortar(pintor, p.recorte);
    DesenharMarcas(pintor, p.forma, p.tamanho, Cor(p.cor), Pontos(p.pontos));
}

void Pintar(QPainter& pintor, const TTextoDoDesenho& t)
{
    pintor.setClipping(false);
    pintor.setFont(Fonte(t.tamanho, t.negrito));
    pintor.setPen(Cor(t.cor));
    const int horizontal = t.ancora == TAncora::Inicio ? Qt::AlignLeft
                           : t.ancora == TAncora::Meio ? Qt::AlignHCenter
                                                       : Qt::AlignRight;
    const int bandeiras = horizontal | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine;
    const QString texto = QString::fromStdString(t.texto);
    // Drawn about the box's centre, read from the bottom up if vertical (the box's height is then
    // the line's length), and squeezed along the line where the font runs wider than the box.
    const double comprimento = t.vertical ? t.caixa.altura : t.caixa.largura;
    const double espessura = t.vertical ? t.caixa.largura : t.caixa.altura;
    const double largura = QFontMetricsF(pintor.font()).horizontalAdvance(texto);
    if (largura > comprimento && largura > 0) {
        // Condensed to its box: the font stretched (a viewer of the SVG file sees it so), in place.
        QFont fonte = pintor.font();
        fonte.setStretch(std::max(1, static_cast<int>(std::floor(100 * comprimento / largura))));
        pintor.setFont(fonte);
    }
    if (!t.vertical) {
        pintor.drawText(Retangulo(t.caixa), bandeiras, texto);
        return;
    }
    pintor.save();
    pintor.translate(t.caixa.x + t.caixa.largura / 2, t.caixa.y + t.caixa.altura / 2);
    pintor.rotate(-90);
    pintor.drawText(QRectF(-comprimento / 2, -espessura / 2, comprimento, espessura), bandeiras, texto);
    pintor.restore();
}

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

TDesenho Dispor(const TDadosDoGrafico& dados, const TPercurso& percurso, const TMedidasDoGrafico& m)
{
    return DesenhoDasJanelas(dados, percurso, m, IdiomaDoGrafico());
}

} // namespace

TIdioma IdiomaDoGrafico()
{
    return QCoreApplication::translate("Grafico", "search") == QLatin1String("search") ? TIdioma::Ingles
                                                                                       : TIdioma::Portugues;
}

TDesenho DesenhoDasJanelas(const TDadosDoGrafico& dados, const TPercurso& percurso, const TMedidasDoGrafico& m,
                           TIdioma idioma)
{
    return DisporGrafico(dados, percurso, m, idioma, MedidaDeTabela);
}

void PintarDesenho(QPainter& pintor, const TDesenho& desenho)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    for (const TMarca& marca : desenho.marcas)
        std::visit([&](const auto& m) { Pintar(pintor, m); }, marca);
    pintor.restore();
}

void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TMedidasDoGrafico& m)
{
    DesenharGrafico(pintor, dados, Percorrer(dados), m);
}

void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                     const TMedidasDoGrafico& m)
{
    PintarDesenho(pintor, Dispor(dados, percurso, m));
}

QByteArray DesenharGrafico(const TDadosDoGrafico& dados, TFormatoDoGrafico formato)
{
    const TDesenho desenho = Dispor(dados, Percorrer(dados), TMedidasDoGrafico{});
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
        svg.setTitle(QString::fromStdString(desenho.titulo));
        svg.setDescription(QString::fromStdString(desenho.descricao));
        QPainter pintor;
        if (!pintor.begin(&svg))
            throw std::runtime_error("the SVG picture could not be started");
        PintarDesenho(pintor, desenho);
        if (!pintor.end())
            throw std::runtime_error("the SVG picture could not be finished");
        return SemGruposVazios(bytes);
    }
    QImage imagem(kLarguraDoGrafico, kAlturaDoGrafico, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(3780); // 96 dots an inch
    imagem.setDotsPerMeterY(3780);
    {
        QPainter pintor(&imagem);
        PintarDesenho(pintor, desenho);
    }
    if (!imagem.save(&destino, "PNG"))
        throw std::runtime_error("the PNG picture could not be encoded");
    return bytes;
}
