// SPDX-License-Identifier: MIT
// What every window does once its stored layout is built: the stored fonts, a minimum size that
// shows every control whole (a window with a table gives up rows and columns of it first, on a
// screen too small for its stored layout), the stored outer geometry, and its button's click
// handed to the handler through the application's default failure handler, so that a failure is
// shown and the program goes on.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

void PrepararJanela(QWidget* janela, QAbstractButton* botao, std::function<void()> aoClicar);
