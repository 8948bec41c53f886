// SPDX-License-Identifier: MIT
// Places a top-level window as its layout stores it: Left and Top are where the frame goes and
// Width and Height the outer size, frame and title bar included (the layout's dynamic
// properties "Left", "Top", "Width", "Height"). Qt sizes the client area, and a window manager
// adds its frame only once the window is shown, so the client is shrunk by the frame's size as
// soon as that size is known. With no window manager there is no frame and nothing to shrink.
// On a screen too small for the stored place (800 x 600, or a large scale factor), the window is
// moved just enough to bring its frame inside the screen's available area, and no further than
// that area's top-left corner; a window larger than that area is first made as small as it, so
// that its title bar and close button stay on the screen. Wherever it fits, the stored place
// and size are kept exactly.
#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>

class GeometriaExterna : public QObject {
    Q_OBJECT

public:
    // Applies the stored geometry to the window now and fits the frame once it is shown.
    static void Aplicar(QWidget* janela);
    // Where a frame of the stored place and size goes on a screen's available area.
    static QPoint LugarNaTela(const QRect& externa, const QRect& disponivel);
    // The frame's place and size on a screen's available area: no larger than the area, then
    // placed there.
    static QRect NaTela(const QRect& externa, const QRect& disponivel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GeometriaExterna(QWidget* janela, QRect externa);
    void AjustarAMoldura();

    QWidget* janela_;
    QRect externa_;
    bool ajustada_ = false;
};
