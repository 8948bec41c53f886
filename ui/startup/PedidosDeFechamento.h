// SPDX-License-Identifier: MIT
// On X11, Qt drops a window manager's request to close a window that a modal window blocks
// (the title-bar button, Alt+F4, a task bar's close): the window never hears of it. This hands
// such a request to the window as an ordinary close, so the window can answer it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

// Starts watching the X connection for close requests, for as long as the returned filter
// lives; on other window systems there is nothing to watch, and it returns null.
std::unique_ptr<QAbstractNativeEventFilter> EntregarPedidosDeFechamento();
