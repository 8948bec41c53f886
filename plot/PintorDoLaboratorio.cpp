// SPDX-License-Identifier: MIT
#include "PintorDoLaboratorio.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

namespace {

// The alpha goes through too, so a half-transparent mark is painted half transparent.
QColor Cor(const TCorDaMarca& c)
{
    return QColor(c.r, c.g, c.b, c.a);
}

} // namespace

QFont FonteDoLaboratorio(double tamanho, bool negrito)
{
    QFont fonte(QStringLiteral("Liberation Sans")); // one of the page's fonts, and a package's dependency
    fonte.setStyleHint(QFont::SansSerif);
    // Sizes are rounded to whole pixels, and one that rounds to 0 becomes 1, since Qt takes only
    // pixel sizes above zero.
    fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(tamanho))));
    fonte.setBold(negrito);
    return fonte;
}

double TMedidaDoQt::Largura(std::string_view texto, double tamanho, bool negrito) const
{
    // The key rounds the size as the font does, so 12.6 and 13.4 share the metrics of a 13 pixel
    // font. A const call may add an entry to the map, so one measure must not be used from two
    // threads at once.
    const std::pair<int, bool> chave{static_cast<int>(std::lround(tamanho)), negrito};
    auto onde = metricas_.find(chave);
    if (onde == metricas_.end())
        onde = metricas_.emplace(chave, QFontMetricsF(FonteDoLaboratorio(tamanho, negrito))).first;
    // The length is passed on because a string_view need not end in a zero byte.
    return onde->second.horizontalAdvance(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

// Later marks cover earlier ones: background, rectangles, lines, then texts on top. The painter's
// own pen, brush, font and hints are put back at the end.
void PintarMarcas(QPainter& pintor, const TMarcasDoLaboratorio& marcas)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.fillRect(QRectF(0, 0, marcas.largura, marcas.altura), Cor(marcas.fundo));
    for (const TRetanguloDaMarca& r : marcas.retangulos) {
        // An alpha of 0 stands for no outline or no fill. Both are set for each rectangle, as the
        // painter would otherwise keep those of the one before.
        pintor.setPen(r.contorno.a == 0 ? QPen(Qt::NoPen) : QPen(Cor(r.contorno), 1));
        pintor.setBrush(r.preenchimento.a == 0 ? QBrush(Qt::NoBrush) : QBrush(Cor(r.preenchimento)));
        pintor.drawRect(QRectF(r.x, r.y, r.largura, r.altura));
    }
    pintor.setBrush(Qt::NoBrush);
    for (const TTracoDaMarca& t : marcas.tracos) {
        QPen caneta(Cor(t.cor), t.espessura);
        // Qt's default square cap would run half the pen's width past each end and eat into the
        // gaps between dashes.
        caneta.setCapStyle(Qt::FlatCap);
        if (t.tracejado)
            caneta.setDashPattern({4, 3});
        pintor.setPen(caneta);
        QPolygonF linha;
        linha.reserve(static_cast<qsizetype>(t.pontos.size()));
        for (const TPontoDaMarca& p : t.pontos)
            linha << QPointF(p.x, p.y);
        pintor.drawPolyline(linha);
    }
    for (const TTextoDaMarca& t : marcas.textos) {
        const QFont fonte = FonteDoLaboratorio(t.tamanho, t.negrito);
        const QString texto = QString::fromUtf8(t.texto.data(), static_cast<qsizetype>(t.texto.size()));
        const double largura = QFontMetricsF(fonte).horizontalAdvance(texto);
        // With x at 100 and a text 40 wide, the text begins at 100, 80 or 60 as it is anchored by
        // its start, middle or end.
        const double x = t.ancora == TAncoraDoTexto::Inicio ? t.x
                         : t.ancora == TAncoraDoTexto::Meio ? t.x - largura / 2
                                                            : t.x - largura;
        pintor.setFont(fonte);
        pintor.setPen(Cor(t.cor));
        // The y is the text's baseline, not its top.
        pintor.drawText(QPointF(x, t.y), texto);
    }
    pintor.restore();
}

QByteArray DesenharMarcas(const TMarcasDoLaboratorio& marcas, TFormatoDoGrafico formato)
{
    // A fractional size is rounded up, so that the last part of a pixel is not cut off: 640.2
    // becomes 641.
    const int largura = static_cast<int>(std::ceil(marcas.largura));
    const int altura = static_cast<int>(std::ceil(marcas.altura));
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    if (formato == TFormatoDoGrafico::Svg) {
        // The generator's size, title and description must be set before the painter begins on it.
        QSvgGenerator svg;
        svg.setOutputDevice(&destino);
        svg.setSize(QSize(largura, altura));
        svg.setViewBox(QRect(0, 0, largura, altura));
        svg.setResolution(96);
        svg.setTitle(QString::fromStdString(marcas.titulo));
        svg.setDescription(QString::fromStdString(marcas.alternativa));
        QPainter pintor;
        if (!pintor.begin(&svg))
            throw std::runtime_error("the SVG picture could not be started");
        PintarMarcas(pintor, marcas);
        // Ending the painter is what completes the SVG text in the buffer, so it comes before the
        // bytes are returned.
        if (!pintor.end())
            throw std::runtime_error("the SVG picture could not be finished");
        return bytes;
    }
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(3780); // 96 dots an inch
    imagem.setDotsPerMeterY(3780);
    // These are saved as the PNG's text entries, so both formats carry the title and description;
    // they must be set before the save.
    imagem.setText(QStringLiteral("Title"), QString::fromStdString(marcas.titulo));
    imagem.setText(QStringLiteral("Description"), QString::fromStdString(marcas.alternativa));
    {
        // The inner block ends the painter before the image is encoded.
        QPainter pintor(&imagem);
        PintarMarcas(pintor, marcas);
    }
    if (!imagem.save(&destino, "PNG"))
        throw std::runtime_error("the PNG picture could not be encoded");
    return bytes;
}
