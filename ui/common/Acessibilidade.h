// SPDX-License-Identifier: MIT
// How the program's windows present themselves to assistive technology. Qt gives a dialog the
// role of a dialog, but a plain top-level widget, such as the main window, only that of a
// filler; here it is a window (a "frame" to AT-SPI screen readers), as it is on screen. The
// results window is a dialog that says it is modal.
#pragma once

// Registers the program's accessibility factory with Qt; call once, before windows are shown.
void InstalarAcessibilidade();
