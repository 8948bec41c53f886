// SPDX-License-Identifier: MIT
// The fixed row or column of a TStringGrid, shown as a header of Qt's table view. Its
// thickness is the grid's row height (fixed row) or the fixed column's width, never its
// contents: Qt would otherwise measure the texts of hundreds of sections after every change
// of a fixed cell, only to be held to the fixed size anyway. The fixed column's right edge can
// be dragged, as every other column's, to make it wider or narrower.
#pragma once

#include <QHeaderView>
#include <QStyleOptionHeader>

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
    // A section's text is written the way the grid writes its cells' (shaped once and kept);
    // the style draws the rest of the section, as it would anyway.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether a point of the viewport lies on the fixed column's right edge.
    bool OnEdge(const QPoint& ponto) const;

    // Whether the style, and the grid's text writer, could draw this section's label.
    static bool PlainLabel(const QStyleOptionHeader& option);

    int thickness_ = 24;
    bool thicknessSet_ = false;
    // While a section is painted: its label, held back from the style to be written afterwards.
    mutable QStyleOptionHeader heldLabel_;
    mutable bool holdingText_ = false;
    bool arrastando_ = false;
    int inicioDoArrasto_ = 0; // where the drag started, and the width then
    int larguraNoInicio_ = 0;
};
