// SPDX-License-Identifier: MIT
// The fixed row or column of a TStringGrid, shown as a header of Qt's table view. Its
// thickness is the grid's row height (fixed row) or the fixed column's width, never its
// contents: Qt would otherwise measure the texts of hundreds of sections after every change
// of a fixed cell, only to be held to the fixed size anyway.
#pragma once

#include <QHeaderView>

class TStringGridHeader : public QHeaderView {
    Q_OBJECT

public:
    TStringGridHeader(Qt::Orientation orientation, QWidget* parent);

    void SetThickness(int pixels);
    QSize sizeHint() const override;

private:
    int thickness_ = 24;
};
