// SPDX-License-Identifier: MIT
// The fixed row or column of a TStringGrid, shown as a header of Qt's table view. Its
// thickness is the grid's row height (fixed row) or the fixed column's width, never its
// contents: Qt would otherwise measure the texts of hundreds of sections after every change
// of a fixed cell, only to be held to the fixed size anyway. The fixed column's right edge can
// be dragged, as every other column's, to make it wider or narrower.
#pragma once

#include <QHeaderView>

class TStringGridHeader : public QHeaderView {
    Q_OBJECT

public:
    TStringGridHeader(Qt::Orientation orientation, QWidget* parent);

    void SetThickness(int pixels);
    QSize sizeHint() const override;

signals:
    // The fixed column's right edge was dragged to this width.
    void ThicknessDragged(int pixels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether a point of the viewport lies on the fixed column's right edge.
    bool NaBorda(const QPoint& ponto) const;

    int thickness_ = 24;
    bool arrastando_ = false;
    int inicioDoArrasto_ = 0; // where the drag started, and the width then
    int larguraNoInicio_ = 0;
};
