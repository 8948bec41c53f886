// SPDX-License-Identifier: MIT
// Draws the text of cell (0, 0) on a table view's corner button, which Qt draws as an empty
// header section, and names the button after it for assistive technology.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>

class TStringGridCorner : public QObject {
    Q_OBJECT

public:
    TStringGridCorner(QAbstractButton* corner, QObject* parent);

    void SetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* corner_;
    QString text_;
};
