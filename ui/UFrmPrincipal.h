// SPDX-License-Identifier: MIT
// The main window: its one button opens a scenario.
#pragma once

#include <QWidget>
#include <memory>

class QCloseEvent;
class QPushButton;
namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QPushButton* Button1; // "Solução Inicial"

    // One whole scenario: builds the instance, a placed solution and the weights, shows them in
    // a new results window, modally, and releases everything when that window is closed.
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TForm1> ui_;
};

// The main window, set once by the start-up.
extern TForm1* Form1;
