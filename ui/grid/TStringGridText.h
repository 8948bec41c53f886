// SPDX-License-Identifier: MIT
// How a grid writes a cell's or a fixed cell's text: on one line, left-aligned, centred from
// top to bottom, in exactly the pixels that Qt's text layout would give it in that rectangle.
// A grid's texts are few and come back on every paint and in every new window (the same
// headings, the same figures), so each is shaped once and kept, for the font it was shaped in.
#pragma once

#include <QString>

class QPainter;
class QRect;

// Writes the text in the painter's font and pen; returns false, having drawn nothing, for a
// text or a painter that the short way does not cover (a line break, a tab, right-to-left
// layout), which the caller then draws as Qt lays it out.
bool DrawGridText(QPainter* painter, const QRect& rect, const QString& text);
