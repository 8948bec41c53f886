// SPDX-License-Identifier: MIT
// The program's start-up and shut-down: the main window, a results window that is created at
// start and never shown, and the search's progress text routed to the open results window.
#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class TForm1;
class TFrmCasas;

class TPrograma {
public:
    // Creates the main window (Form1) and the hidden results window (FrmCasas).
    TPrograma();
    // Releases both windows and clears the references to them.
    ~TPrograma();
    TPrograma(const TPrograma&) = delete;
    TPrograma& operator=(const TPrograma&) = delete;

    // Shows the main window.
    void Mostrar();
    // Shows the main window and dispatches events until it is closed; returns the exit code.
    int Executar();

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TFrmCasas> frmCasasInicial_;
    std::unique_ptr<QAbstractNativeEventFilter> pedidosDeFechamento_;
};
