// SPDX-License-Identifier: MIT
// The program's start-up and shut-down: the main window, a results window that is created at
// start and never shown, and the search's progress text routed to the open results window.
#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class TForm1;
class TFrmCasas;
class TJanelaDoLaboratorio;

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
    // Opens the window "Laboratório" on its own (the main window stays hidden), or brings it
    // forward.
    void MostrarLaboratorio();
    TJanelaDoLaboratorio* Laboratorio() const { return laboratorio_.get(); }
    // Shows the main window, or the laboratory, and dispatches events until the last window is
    // closed; returns the exit code.
    int Executar(bool laboratorio = false);

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TFrmCasas> frmCasasInicial_;
    std::unique_ptr<QAbstractNativeEventFilter> pedidosDeFechamento_;
    std::unique_ptr<TJanelaDoLaboratorio> laboratorio_;
};
