// SPDX-License-Identifier: MIT
// What a keyboard user expects of a window, where Qt's defaults differ: Return and Enter press
// the focused push button, as Space does, whether or not the window is a dialog; and the focus
// is drawn from the moment the window opens, not only after the first Tab; on Wayland, Alt+F4
// closes the window, as its close command does.
#pragma once

class QWidget;

void PrepararParaOTeclado(QWidget* janela);
