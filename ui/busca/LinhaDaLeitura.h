// SPDX-License-Identifier: MIT
// The trial readout under the picture: one line, shortened with "…" where the window is too
// narrow for it, so that "Busca" can be small. Its text (and so its accessible name, which a
// screen reader reads) stays whole.
#pragma once

#include <QLabel>

class TLinhaDaLeitura : public QLabel {
public:
    explicit TLinhaDaLeitura(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
