// SPDX-License-Identifier: MIT
// The picture's measures, shared by its parts: its size, where the plot areas run (the same
// pixels in every panel, so that one trial sits at one x all the way down), its fonts in pixels
// (the same in PNG and SVG), and colours that a colour-blind reader tells apart (Okabe and Ito's).
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>

inline constexpr int kLarguraDoGrafico = 1280; // a saved picture's size
inline constexpr int kAlturaDoGrafico = 960;
inline constexpr int kEsquerda = 120; // the plot areas' left edge
inline constexpr int kDireita = 250;  // room for the legends, right of the plot areas

// Where a picture of a given size lays its plot areas out; a window draws at its own size, with
// text of the same pixels.
struct TMedidasDoGrafico {
    double largura = kLarguraDoGrafico;
    double altura = kAlturaDoGrafico;
    double Plano() const { return largura - kEsquerda - kDireita; } // the plot areas' width
};

inline QFont Fonte(int pixels, bool negrito = false)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}
inline constexpr int kTexto = 13;      // labels, legends, axis titles
inline constexpr int kTextoMenor = 11; // a legend closed up on a short panel: still the table's size
inline constexpr int kTitulo = 15;     // panel titles

inline const QColor kAzul(0x00, 0x72, 0xb2);
inline const QColor kVermelhao(0xd5, 0x5e, 0x00);
inline const QColor kLaranja(0xe6, 0x9f, 0x00);
inline const QColor kVerdeAzulado(0x00, 0x9e, 0x73);
inline const QColor kCinzaEscuro(0x33, 0x33, 0x33);

// A word of the picture in the language of the catalogue installed, if any: the windows install
// the Portuguese one while they draw, the companion none, so its pictures stay English.
inline QString Tr(const char* texto)
{
    return QCoreApplication::translate("Grafico", texto);
}
