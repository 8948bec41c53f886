// SPDX-License-Identifier: MIT
// The generated layout code names its window parameter after the window, like the global
// reference to it; included first, it sees no global to shadow.
#include "ui_UFrmCasas.h"

#include "UFrmCasas.h"

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <stdexcept>

#include "AberturaDoLaboratorio.h"
#include "Acessibilidade.h"
#include "Cenario.h"
#include "Etapas.h"
#include "FonteArmazenada.h"
#include "PreparoDaJanela.h"
#include "TStringGrid.h"
#include "Tabela.h"
#include "TextosDasJanelas.h"
#include "TratamentoDeFalhas.h"
#include "VistaDaBusca.h"

TFrmCasas* FrmCasas = nullptr;

namespace {
void EscreverLinha(TStringGrid* grade, int linha, const TLinhaDaTabela& textos)
{
    int coluna = 0;
    for (const std::string_view texto : textos.Colunas())
        grade->SetCells(coluna++, linha, QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}
} // namespace

TFrmCasas::TFrmCasas(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFrmCasas>())
{
    {
        const TFontesAoMontar fontes(this);
        ui_->setupUi(this);
    }
    StrgGCasas = ui_->StrgGCasas;
    BitBtn1 = ui_->BitBtn1;
    Label1 = ui_->Label1;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    PrepararJanela(this, BitBtn1, [this] { BitBtn1Click(); });
    // A window action, so its shortcut works wherever the focus is in the window; the table's
    // context menu lists it, with the shortcut. Offered only where the program has a "Busca".
    if (BuscaOferecida()) {
        VerABusca = new QAction(Texto("See the search"), this);
        VerABusca->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        VerABusca->setShortcutContext(Qt::WindowShortcut);
        addAction(VerABusca);
        StrgGCasas->AddContextMenuAction(VerABusca);
        connect(VerABusca, &QAction::triggered, this, [this] { Tratar([this] { VerABuscaClick(); }); });
    }
    // The windows run no command line: the picture's caption, which names one, stays empty.
    Label1->adjustSize(); // the label always takes the size of its caption, in its stored font
}

TFrmCasas::~TFrmCasas()
{
    // The window "Busca" reads this window's data: it goes first.
    delete janelaDaBusca_.data();
}

TVistaDaBusca* TFrmCasas::JanelaDaBusca() const
{
    return janelaDaBusca_.data();
}

void TFrmCasas::VerABuscaClick()
{
    if (!BuscaOferecida())
        return;
    if (janelaDaBusca_ == nullptr) {
        janelaDaBusca_ = BuscaOferecida()(buscas_, this);
        connect(janelaDaBusca_, &TVistaDaBusca::BuscaPedida, this, [this] { Tratar([this] { BitBtn1Click(); }); });
        // The laboratory opens over "Busca", from this scenario's placement, and closes with it.
        connect(janelaDaBusca_, &TVistaDaBusca::ExperimentarPedido, this,
                [this] { Tratar([this] { AbrirLaboratorio(janelaDaBusca_, Entrada, Solucao.get()); }); });
        janelaDaBusca_->Posicionar(this, {BitBtn1, Label1}); // the search's button and total stay in view
    } else {
        janelaDaBusca_->Atualizar();
    }
    janelaDaBusca_->show();
    janelaDaBusca_->raise();
    janelaDaBusca_->activateWindow();
}

void TFrmCasas::hideEvent(QHideEvent* event)
{
    // The scenario ends when this window closes; its picture closes with it.
    if (!event->spontaneous() && janelaDaBusca_ != nullptr)
        janelaDaBusca_->close();
    QDialog::hideEvent(event);
}

void TFrmCasas::changeEvent(QEvent* event)
{
    // "Busca" is transient for this window, yet a window manager may still raise this one over
    // it when a cell or the title bar is clicked: it is raised again, without the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && janelaDaBusca_ != nullptr &&
        janelaDaBusca_->isVisible())
        janelaDaBusca_->raise();
    QDialog::changeEvent(event);
}

void TFrmCasas::showEvent(QShowEvent* event)
{
    // Qt's own show event comes before the window appears on the screen; the window system's
    // later ones are not a new showing.
    if (!event->spontaneous())
        Tratar([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TFrmCasas::keyPressEvent(QKeyEvent* event)
{
    // The window closes only by its close command; Esc, which would reject a Qt dialog, does
    // nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmCasas::TrazerParaFrente()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    QApplication::beep();
}

void TFrmCasas::FormShow()
{
    // The table repaints once, when all its cells are written (or when a fault stops the writing).
    const TStringGridUpdate bloco(StrgGCasas);
    const std::initializer_list<TEtapa> etapas = {
        // Every cell emptied, the header row written, the solution evaluated again, its cost in the
        // label and its houses in the rows, and the total described to assistive technology.
        {"clear",
         [this] {
             const int linhas = StrgGCasas->RowCount();
             const int colunas = StrgGCasas->ColCount();
             for (int i = 0; i < linhas; ++i)
                 for (int j = 0; j < colunas; ++j)
                     StrgGCasas->SetCells(j, i, QString());
         }},
        {"headers", [this] { EscreverLinha(StrgGCasas, 0, kCabecalhoDaTabela); }},
        {"evaluate",
         [this] {
             ExigirCenario();
             Solucao->Avaliar(*Entrada, *Pesos);
         }},
        {"label", [this] { DefinirLegenda(QString::number(Solucao->Custo)); }},
        {"rows",
         [this] {
             const std::vector<TLinhaDaTabela> casas = LinhasDaTabela(*Solucao);
             for (std::size_t h = 0; h < casas.size(); ++h)
                 EscreverLinha(StrgGCasas, static_cast<int>(h) + 1, casas[h]);
         }},
        {"describe", [this] { AnunciarTotal(); }, true},
    };
    CumprirEtapas("FormShow", etapas);
}

void TFrmCasas::BitBtn1Click()
{
    ExigirCenario();
    TObservacao progresso;
    const std::initializer_list<TEtapa> etapas = {
        // Before every trial the search's progress, the cost of the solution it holds, becomes
        // the caption of Label1 of the window that FrmCasas designates at that moment. After
        // every trial, what the trial did joins this scenario's picture; it takes no draw.
        {"create",
         [&] {
             if (gravacao_.Cenario() == 0)
                 gravacao_.AbrirCenario(*Solucao, *Pesos);
             progresso = gravacao_.ComecarBusca();
             progresso.antes = [](std::int32_t custo) {
                 if (FrmCasas != nullptr)
                     FrmCasas->DefinirLegenda(QString::number(custo));
             };
         }},
        {"search",
         [&] {
             BuscarComoOBotao(Solucao, *Entrada, *Pesos, progresso);
             gravacao_.TerminarBusca(*Solucao);
         }},
        {"refresh",
         [this] {
             FormShow();
             if (janelaDaBusca_ != nullptr && janelaDaBusca_->isVisible()) {
                 janelaDaBusca_->Atualizar();
                 janelaDaBusca_->raise(); // above the results window, without taking the focus
             }
         }},
        {"release", [&] { progresso = {}; }},
    };
    CumprirEtapas("BitBtn1Click", etapas);
}

void TFrmCasas::AnunciarTotal()
{
    // A screen reader hears the total, which Label1 shows, when the window opens (in the
    // window's and the table's description) and after each search (announced, whatever holds
    // the focus; the button's description says it again when the focus comes back to it). No
    // visible text changes.
    const std::uint64_t buscas = gravacao_.Busca();
    QString total = Texto("Total cost: %1").arg(Solucao->Custo);
    if (buscas > 0)
        total += Texto(", after %1 %2").arg(buscas).arg(Texto(buscas == 1 ? "search" : "searches"));
    setAccessibleDescription(total);
    StrgGCasas->setAccessibleDescription(total);
    BitBtn1->setAccessibleDescription(total);
    Label1->setAccessibleDescription(Texto("Total cost"));
    if (buscas > 0)
        Anunciar(this, total);
}

void TFrmCasas::ExigirCenario() const
{
    if (!Solucao || Entrada == nullptr || Pesos == nullptr)
        throw std::logic_error(Texto("The results window was given no scenario to show").toStdString());
}

void TFrmCasas::DefinirLegenda(const QString& legenda)
{
    Label1->setText(legenda);
    Label1->adjustSize();
}
