// SPDX-License-Identifier: MIT
// Where the window "Busca" goes: beside the results window, on whichever side has more room,
// so that a click on the results window never covers the picture; as large as it likes where
// the screen allows, and never beyond the screen's available area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The client area of the window, given the screen's available area, the results window's frame,
// the size the window would like, the least it can do with, and its frame's margins (title bar
// and borders, none without a window manager). Where neither side has the least room, it takes
// the side with more and stays above the results window (it is transient for it).
QRect LugarDaBusca(const QRect& disponivel, const QRect& vizinha, QSize preferido, QSize minimo,
                   const QMargins& moldura);
