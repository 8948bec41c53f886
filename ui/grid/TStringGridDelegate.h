// SPDX-License-Identifier: MIT
// Draws a grid cell as a string grid does: its text on one line, left-aligned, clipped at the
// cell's edge. Qt's default delegate lays every cell's text out for wrapping and eliding,
// which a grid that never wraps or elides does not need, and which costs more than the rest
// of a refresh put together.
#pragma once

#include <QStyledItemDelegate>

class TStringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
