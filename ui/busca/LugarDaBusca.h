// SPDX-License-Identifier: MIT
// Where the window "Busca" goes: beside the results window, on whichever side has more room,
// so that a click on the results window never covers the picture; as large as it likes where
// the screen allows, and never beyond the screen's available area.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

// The client area of the window, given the screen's available area, the results window's frame,
// the size the window would like, the least it can do with, and its frame's margins (title bar
// and borders, none without a window manager). Where neither side has the least room, it goes
// where it covers none of `aEvitar` (the results window's button and total, in the screen's
// coordinates): below, above or between them, as large as the room allows. Only where no such
// room holds the least it needs does it take the side with more and stand over the results
// window (it is transient for it, so it stays above).
QRect LugarDaBusca(const QRect& disponivel, const QRect& vizinha, QSize preferido, QSize minimo,
                   const QMargins& moldura, const QList<QRect>& aEvitar = {});
