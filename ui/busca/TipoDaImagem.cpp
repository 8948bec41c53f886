// SPDX-License-Identifier: MIT
#include "TipoDaImagem.h"

#include <QFileInfo>

namespace {
// The same text is offered to the dialog and compared with its answer, so a changed label must
// change in both uses.
const QString kPng = QStringLiteral("PNG (*.png)");
const QString kSvg = QStringLiteral("SVG (*.svg)");
} // namespace

QString FiltrosDaImagem()
{
    return kPng + QStringLiteral(";;") + kSvg;
}

TEscolhaDaImagem EscolherTipoDaImagem(const QString& caminho, const QString& filtro)
{
    // Any filter other than the exact SVG text, an empty one included, counts as PNG.
    const TFormatoDoGrafico escolhido = filtro == kSvg ? TFormatoDoGrafico::Svg : TFormatoDoGrafico::Png;
    // Only what follows the last dot counts, in any case: "mapa.svg.PNG" gives "png".
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao == QStringLiteral("png") || extensao == QStringLiteral("svg")) {
        const TFormatoDoGrafico doNome =
            extensao == QStringLiteral("svg") ? TFormatoDoGrafico::Svg : TFormatoDoGrafico::Png;
        // The typed extension wins: "mapa.svg" with the PNG filter returns Svg and discorda true,
        // the path unchanged.
        return {caminho, doNome, doNome != escolhido};
    }
    // No extension of a picture (none, or "busca.v2"): the chosen type's is added.
    return {caminho + (escolhido == TFormatoDoGrafico::Svg ? QStringLiteral(".svg") : QStringLiteral(".png")),
            escolhido, false};
}
