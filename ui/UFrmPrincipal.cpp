// SPDX-License-Identifier: MIT
// The generated layout code names its window parameter after the window, like the global
// reference to it; included first, it sees no global to shadow.
#include "ui_UFrmPrincipal.h"

#include "UFrmPrincipal.h"

#include <QCloseEvent>
#include <optional>

#include "Cenario.h"
#include "Etapas.h"
#include "FonteArmazenada.h"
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
    // The scenario's objects, each released once by its owner here, whichever step fails. On a
    // normal end they are released in order: the window, the weights, the window's solution (the
    // scenario's current one, which a search may have replaced), the instance.
    std::unique_ptr<TEntrada> entrada;
    std::unique_ptr<TSolucao> solucao;
    std::unique_ptr<TFrmCasas> janela;
    std::optional<CenarioDesignado> designado;
    std::unique_ptr<TPesos> pesos;
    std::unique_ptr<TSolucao> atual;
    const std::initializer_list<TEtapa> etapas = {
        {"instance", [&] { entrada = CriarEntrada(); }},
        {"solution", [&] { solucao = CriarSolucao(*entrada); }},
        // The main window is the results window's parent, so that window managers
        // keep the modal window above it and treat the two as one application's
        // (transient for it on X11 and Wayland). The scenario still owns the
        // window and releases it.
        {"window",
         [&] {
             janela = std::make_unique<TFrmCasas>(this);
             designado.emplace(janela.get());
         }},
        {"references",
         [&] {
             janela->Solucao = std::move(solucao);
             janela->Entrada = entrada.get();
         }},
        {"weights",
         [&] {
             pesos = CriarPesos();
             janela->Pesos = pesos.get();
         }},
        {"show", [&] { janela->exec(); }},
        {"take solution", [&] { atual = std::move(janela->Solucao); }},
        {"release window", [&] { janela.reset(); }},
        {"release weights", [&] { pesos.reset(); }},
        {"release solution", [&] { atual.reset(); }},
        {"release instance", [&] { entrada.reset(); }},
    };
    CumprirEtapas("Button1Click", etapas);
}
