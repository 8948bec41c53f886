// SPDX-License-Identifier: MIT
// How the program's windows present themselves to assistive technology. Qt gives a dialog the
// role of a dialog, but a plain top-level widget, such as the main window, only that of a
// filler; here it is a window (a "frame" to AT-SPI screen readers), as it is on screen. The
// results window is a dialog that says it is modal.
#pragma once

class QString;
class QWidget;

// Registers the program's accessibility factory with Qt; call once, before windows are shown.
void InstalarAcessibilidade();

// Has a screen reader say the text now, whatever holds the focus, with nothing on screen
// changing: a notification of the window, shown to assistive technology only, carries it. A
// description change would be the natural signal, but Qt 6.4 sends it with an object where the
// text belongs, and screen readers cannot speak it.
void Anunciar(QWidget* janela, const QString& texto);
