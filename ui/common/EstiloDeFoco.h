// SPDX-License-Identifier: MIT
// The style's focus made plain to see: the focused cell of a grid and the focused push button
// are ringed, 2 pixels wide, in the palette's text colour, which stands out against the cells and
// buttons it surrounds at far more than 3:1 in a light palette and in a dark one alike. Qt's own
// focus marks (a pale blue on white, a grey on grey) do not. Everything else is drawn as the
// style draws it.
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

    // The ring's width, in pixels, and how far inside its item it runs.
    static constexpr int kEspessura = 2;
    static constexpr int kRecuoNoBotao = 3;
};
