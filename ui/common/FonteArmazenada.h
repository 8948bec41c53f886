// SPDX-License-Identifier: MIT
// Fonts as the layouts store them: by the height of their characters in pixels (the dynamic
// property "FontHeight", negative as stored: -11 is 11 pixels), not in points, so that text is
// as large as designed whatever the screen's dots per inch. Qt Designer's font property knows
// only points, so the layouts carry the height beside it.
#pragma once

class QWidget;

// Gives the window and each of its widgets that stores a height its font at that pixel height.
void AplicarFontesArmazenadas(QWidget* janela);
