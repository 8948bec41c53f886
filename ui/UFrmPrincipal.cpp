// SPDX-License-Identifier: MIT
// The generated layout code names its window parameter after the window, like the global
// reference to it; included first, it sees no global to shadow.
#include "ui_UFrmPrincipal.h"

#include "UFrmPrincipal.h"

#include <QCloseEvent>

#include "Cenario.h"
#include "FonteArmazenada.h"
#include "PontosDeFalha.h"
#include "PreparoDaJanela.h"
#include "UFrmCasas.h"
#include "UObjetos.h"

TForm1* Form1 = nullptr;

namespace {
// FrmCasas designates the scenario's window only while the scenario lasts, however it ends.
class CenarioDesignado {
public:
    explicit CenarioDesignado(TFrmCasas* janela) { FrmCasas = janela; }
    ~CenarioDesignado() { FrmCasas = nullptr; }
    CenarioDesignado(const CenarioDesignado&) = delete;
    CenarioDesignado& operator=(const CenarioDesignado&) = delete;
};
} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>())
{
    {
        const TFontesAoMontar fontes(this);
        ui_->setupUi(this);
    }
    Button1 = ui_->Button1;
    PrepararJanela(this, Button1, [this] { Button1Click(); });
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event)
{
    // While a scenario is open the main window cannot close; the request is answered by
    // bringing the open results window forward, not dropped unseen.
    if (FrmCasas != nullptr && FrmCasas->isVisible()) {
        event->ignore();
        FrmCasas->TrazerParaFrente();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::Button1Click()
{
    PontoDeFalha("Button1Click:instance");
    std::unique_ptr<TEntrada> entrada = CriarEntrada();

    PontoDeFalha("Button1Click:solution");
    std::unique_ptr<TSolucao> solucao = CriarSolucao(*entrada);

    PontoDeFalha("Button1Click:window");
    // The main window is the results window's parent, so that window managers keep the modal
    // window above it and treat the two as one application's (transient for it on X11 and
    // Wayland). The scenario still owns the window and releases it.
    auto janela = std::make_unique<TFrmCasas>(this);
    const CenarioDesignado designado(janela.get());
    PontoDeFalha("Button1Click:references");
    janela->Solucao = std::move(solucao);
    janela->Entrada = entrada.get();

    PontoDeFalha("Button1Click:weights");
    std::unique_ptr<TPesos> pesos = CriarPesos();
    janela->Pesos = pesos.get();

    PontoDeFalha("Button1Click:show");
    janela->exec();

    // The window's Solucao holds the scenario's current solution, which a search may have
    // replaced. Released in order: the window, the weights, that solution, the instance. On a
    // failure at any step each object created so far is released once, by its owner.
    PontoDeFalha("Button1Click:take solution");
    std::unique_ptr<TSolucao> atual = std::move(janela->Solucao);
    PontoDeFalha("Button1Click:release window");
    janela.reset();
    PontoDeFalha("Button1Click:release weights");
    pesos.reset();
    PontoDeFalha("Button1Click:release solution");
    atual.reset();
    PontoDeFalha("Button1Click:release instance");
    entrada.reset();
}
