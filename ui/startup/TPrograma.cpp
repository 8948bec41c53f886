// SPDX-License-Identifier: MIT
#include "TPrograma.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include "Acessibilidade.h"
#include "JanelaDoLaboratorio.h"
#include "PedidosDeFechamento.h"
#include "TextosDasJanelas.h"
#include "UFrmCasas.h"
#include "UFrmPrincipal.h"
#ifdef CASAS_COM_BUSCA
#include "OfertaDaBusca.h"
#endif

// Owns the windows and runs the event loop over them, with Form1 and FrmCasas as borrowed pointers
// to two of them. The application object must exist first, as main arranges. The laboratory is
// made only when asked for and then kept.
TPrograma::TPrograma()
{
    InstalarAcessibilidade();
    InstalarCatalogoDasJanelas(); // before any window can fail and show why
#ifdef CASAS_COM_BUSCA
    OferecerJanelaDaBusca(); // before the first results window, which offers it
#endif

    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    frmCasasInicial_ = std::make_unique<TFrmCasas>();
    FrmCasas = frmCasasInicial_.get();
    pedidosDeFechamento_ = EntregarPedidosDeFechamento();
}

TPrograma::~TPrograma()
{
    // FrmCasas may point to another results window by now; only a pointer to the one owned here is
    // cleared.
    if (FrmCasas == frmCasasInicial_.get())
        FrmCasas = nullptr;
    Form1 = nullptr;
    // The windows go before the close-request filter, a member destroyed after this body.
    laboratorio_.reset();
    frmCasasInicial_.reset();
    form1_.reset();
}

void TPrograma::Mostrar()
{
    form1_->show();
}

void TPrograma::MostrarLaboratorio()
{
    if (!laboratorio_)
        laboratorio_ = std::make_unique<TJanelaDoLaboratorio>();
    laboratorio_->show();
    laboratorio_->raise();
    laboratorio_->activateWindow();
}

int TPrograma::Executar(bool laboratorio)
{
    if (laboratorio)
        MostrarLaboratorio();
    else
        Mostrar();
    return QApplication::exec();
}
