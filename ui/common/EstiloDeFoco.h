// SPDX-License-Identifier: MIT
// The style's focus made plain to see: the focused cell of a grid and the focused push button
// are ringed, 2 pixels wide: an outer line in black or white, whichever is nearer the palette's
// text colour, and an inner line in the other. One of the two stands out at 4.5:1 or more from
// any colour around it (a cell, the selection's fill, a header, the window), in a light palette
// and a dark one alike; Qt's own focus marks (a pale blue on white, a grey on grey) do not.
// On a button the ring keeps clear of the caption: it runs a few pixels inside the edge where
// the caption leaves room, at the very edge where it does not, and never over a glyph.
// Everything else is drawn as the style draws it.
#pragma once

#include <QProxyStyle>

class EstiloDeFoco : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;

    // The ring's width, in pixels, and how far inside a button it runs where the caption leaves
    // room.
    static constexpr int kEspessura = 2;
    static constexpr int kRecuoNoBotao = 3;
};
