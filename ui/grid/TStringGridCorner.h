// SPDX-License-Identifier: MIT
// Draws the text of cell (0, 0) on a table view's corner button, which Qt draws as an empty
// header section, and names the button after it for assistive technology. The corner heads the
// fixed column: its right edge is dragged to resize that column, as every other column is
// resized from the edge of its header.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>

class TStringGridCorner : public QObject {
    Q_OBJECT

public:
    TStringGridCorner(QAbstractButton* corner, QObject* parent);

    void SetText(const QString& text);

signals:
    // The corner's right edge was dragged to this width.
    void EdgeDragged(int pixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* corner_;
    QString text_;
    bool dragging_ = false;
    int dragStart_ = 0; // where the drag started, and the width then
    int widthAtStart_ = 0;
};
