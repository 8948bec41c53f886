// SPDX-License-Identifier: MIT
// Fonts as the layouts store them: by the height of their characters in pixels (the dynamic
// property "FontHeight", negative as stored: -11 is 11 pixels), not in points, so that text is
// as large as designed whatever the screen's dots per inch. Qt Designer's font property knows
// only points, so the layouts carry the height beside it.
#pragma once

#include <QObject>

class QWidget;

// Gives the window and each of its widgets that stores a height its font at that pixel height.
void AplicarFontesArmazenadas(QWidget* janela);

// While it lives, each height is applied the moment the layout's code stores it: the window's
// before its controls are made, so that they take their font from the window at once instead
// of being told of a new one afterwards (which, through a table and its parts, costs more than
// making them). Made before the layout's setupUi and ended after it.
class TFontesAoMontar : public QObject {
public:
    explicit TFontesAoMontar(QWidget* janela);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
