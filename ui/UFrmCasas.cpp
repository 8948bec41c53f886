// The generated layout code names its window parameter after the window, like the global
// reference to it; included first, it sees no global to shadow.
#include "ui_UFrmCasas.h"

#include "UFrmCasas.h"

#include <QShowEvent>
#include <stdexcept>

#include "GeometriaExterna.h"
#include "PontosDeFalha.h"
#include "Progresso.h"
#include "TAplicacao.h"
#include "TStringGrid.h"

TFrmCasas* FrmCasas = nullptr;

namespace {
QString Texto(std::int32_t numero)
{
    return QString::number(numero);
}

// The search's parameters, the same at every click.
constexpr std::int32_t kIteracoes = 10;
constexpr double kTempInicial = 10000000.0;
constexpr double kTempFinal = 0.01;
constexpr double kAlfa = 0.0975;
} // namespace

TFrmCasas::TFrmCasas(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmCasas>())
{
    ui_->setupUi(this);
    StrgGCasas = ui_->StrgGCasas;
    BitBtn1 = ui_->BitBtn1;
    Label1 = ui_->Label1;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    Label1->adjustSize(); // the label always takes the size of its caption
    GeometriaExterna::Aplicar(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { TAplicacao::Tratar([this] { BitBtn1Click(); }); });
}

TFrmCasas::~TFrmCasas() = default;

void TFrmCasas::showEvent(QShowEvent* event)
{
    // Qt's own show event comes before the window appears on the screen; the window system's
    // later ones are not a new showing.
    if (!event->spontaneous())
        TAplicacao::Tratar([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TFrmCasas::FormShow()
{
    PontoDeFalha("FormShow:clear");
    const int linhas = StrgGCasas->RowCount();
    const int colunas = StrgGCasas->ColCount();
    for (int i = 0; i < linhas; ++i)
        for (int j = 0; j < colunas; ++j)
            StrgGCasas->SetCells(j, i, QString());

    PontoDeFalha("FormShow:headers");
    StrgGCasas->SetCells(0, 0, QStringLiteral("CASAS"));
    StrgGCasas->SetCells(1, 0, QStringLiteral("NOME"));
    StrgGCasas->SetCells(2, 0, QStringLiteral("N° de artista com estilo diferente da casa"));
    StrgGCasas->SetCells(3, 0, QStringLiteral("N° de noites"));
    StrgGCasas->SetCells(4, 0, QStringLiteral("Fnc. Objetivo"));

    PontoDeFalha("FormShow:evaluate");
    ExigirCenario();
    Solucao->Avaliar(*Entrada, *Pesos);
    PontoDeFalha("FormShow:label");
    DefinirLegenda(Texto(Solucao->Custo));

    PontoDeFalha("FormShow:rows");
    const std::int32_t casas = Solucao->Casas.Count();
    for (std::int32_t h = 0; h < casas; ++h) {
        const TCasa& casa = Solucao->Casas[h];
        const int linha = h + 1;
        StrgGCasas->SetCells(0, linha, QStringLiteral("Casa ") + Texto(h));
        StrgGCasas->SetCells(1, linha, QString::fromStdString(casa.Nome));
        StrgGCasas->SetCells(2, linha, Texto(casa.Diferentes));
        StrgGCasas->SetCells(3, linha, Texto(casa.Noites.Count()));
        StrgGCasas->SetCells(4, linha, Texto(casa.Objetivo));
    }
}

void TFrmCasas::BitBtn1Click()
{
    ExigirCenario();
    PontoDeFalha("BitBtn1Click:create");
    TSimAnn simAnn;
    PontoDeFalha("BitBtn1Click:search");
    simAnn.Executar(kIteracoes, Solucao, kTempInicial, kTempFinal, kAlfa, *Entrada, *Pesos);
    PontoDeFalha("BitBtn1Click:refresh");
    FormShow();
    PontoDeFalha("BitBtn1Click:release");
}

void TFrmCasas::ExigirCenario() const
{
    if (!Solucao || Entrada == nullptr || Pesos == nullptr)
        throw std::logic_error("The results window was given no scenario to show");
}

void TFrmCasas::DefinirLegenda(const QString& legenda)
{
    Label1->setText(legenda);
    Label1->adjustSize();
}

void InstalarLegendaDaBusca()
{
    InstalarLegendaProgresso([](const std::string& legenda) {
        if (FrmCasas != nullptr)
            FrmCasas->DefinirLegenda(QString::fromStdString(legenda));
    });
}
