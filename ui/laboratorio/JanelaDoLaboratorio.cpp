// SPDX-License-Identifier: MIT
#include "JanelaDoLaboratorio.h"

#include "ui_JanelaDoLaboratorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>

#include "Acessibilidade.h"
#include "Cenario.h"
#include "Etapas.h"
#include "GraficoDaComparacao.h"
#include "TextosDaJanelaDoLaboratorio.h"
#include "TratamentoDeFalhas.h"

namespace {

// A frame every 16 ms: 60 a second where the machine keeps up, and a slice of work between two
// of them never longer than kFatiaMs, so the window answers input throughout.
constexpr int kIntervaloMs = 16;
// Must stay below kIntervaloMs: what is left, 6 ms of each 16, goes to drawing and input.
constexpr qint64 kFatiaMs = 10;
// A live run shows its whole schedule in about this many frames (ten seconds), one trial a
// frame at least.
constexpr std::int64_t kQuadrosPorCorrida = 600;

// The kinds of run in the order of the window's list.
constexpr TTipoDeCorrida kTipos[] = {TTipoDeCorrida::Recozimento, TTipoDeCorrida::Descida, TTipoDeCorrida::Reinicios};
// The rules in the order of the window's list. The constructor selects index 1 and relies on
// finding Repeticao there.
constexpr TRegra kRegras[] = {TRegra::Nenhuma, TRegra::Repeticao, TRegra::Vizinhas, TRegra::Ambas};

// Four significant digits with the decimal comma, as the picture writes its numbers.
QString Numero(long double valor)
{
    // 0.95 gives "0,95" and 12345.678 gives "1,235e+04"; trailing zeros are dropped. Four digits
    // and an exponent fit well within the buffer.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.4Lg", valor);
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Identifies a run by all that decides it, so that equal keys mean the same run. It is made from
// the values read, not the text typed, so "0,95" and "0.95" give one key. When the run starts from
// the scenario, the word "cenario" stands where the instance seed would, since that seed then
// plays no part. A new choice that affects a run must be added here, or changing it would leave
// the old run in place.
QString Chave(const TEscolhasDoLaboratorio& e, bool doCenario)
{
    const TDescricaoDaInstancia& d = e.instancia;
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(QString::fromStdString(d.Nome))
        .arg(d.Casas)
        .arg(d.Noites)
        .arg(d.Artistas)
        .arg(d.Estilos)
        .arg(doCenario ? QStringLiteral("cenario") : QString::number(d.Semente))
        .arg(QString::fromUtf8(NomeDaRegra(e.regra).data()))
        .arg(QString::fromStdString(EscreverEsquema(e.esquema)))
        .arg(QString::fromUtf8(NomeDoTipo(e.tipo).data()) + QLatin1Char(' ') + QString::number(e.semente));
}

} // namespace

// Fills the fields before connecting any signal, so that the initial values set off no handler;
// InstanciaMudou is therefore called once by hand. The closing MostrarCorrida puts up the text for
// a window without a run. No run or comparison starts until a button is pressed.
TJanelaDoLaboratorio::TJanelaDoLaboratorio(QWidget* parent, std::optional<TProblema> doCenario)
    : QDialog(parent), ui(std::make_unique<Ui::TJanelaDoLaboratorio>()), doCenario_(std::move(doCenario))
{
    InstalarCatalogoDoLaboratorio(); // the layout's captions are asked of it as it is built
    ui->setupUi(this);
    // The picture's sans font, which the package depends on, named rather than left to the
    // machine's default "Sans Serif", which some font setups give to a font of symbols.
    QFont fonte = font();
    fonte.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    setFont(fonte);
    setObjectName(QStringLiteral("JanelaDoLaboratorio"));
    setAccessibleName(windowTitle());
    // A window of its own, not modal, of a dialog's type so that it stays above the window that
    // opened it; Esc closes it, as it closes "Busca".
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    // As large as its layout asks, but never beyond the screen it opens on.
    if (const QScreen* tela = screen())
        resize(size().boundedTo(tela->availableGeometry().size()).expandedTo(minimumSizeHint()));

    // A default description carries the built-in instance's sizes, which the fields show at first.
    const TDescricaoDaInstancia embutida;
    ui->SementeDaInstancia->setText(QStringLiteral("0"));
    ui->Casas->setText(QString::number(embutida.Casas));
    ui->Noites->setText(QString::number(embutida.Noites));
    ui->Artistas->setText(QString::number(embutida.Artistas));
    ui->Estilos->setText(QString::number(embutida.Estilos));
    ui->EscolhaDaRegra->setCurrentIndex(1); // "repeticao", the companion's own default
    PreencherEsquema(TEsquema{});
    ui->SementeDaCorrida->setText(QStringLiteral("0"));
    ui->EsquemasAComparar->setPlainText(QStringLiteral("padrao"));
    ui->SementesAComparar->setText(QStringLiteral("10"));
    // Without a scenario the box is both hidden and unticked, so it cannot ask for a placement
    // that is not there.
    ui->PartirDoCenario->setVisible(doCenario_.has_value());
    ui->PartirDoCenario->setChecked(doCenario_.has_value());
    ui->Mensagem->setAccessibleName(TextoDoLaboratorio("Message"));
    ui->Mensagem->hide();
    ui->EstadoDaComparacao->hide();
    ui->LugarDoQuadro->setAccessibleName(TextoDoLaboratorio("Picture of the run"));
    ui->LugarDaComparacao->setAccessibleName(TextoDoLaboratorio("Picture of the comparison"));
    ui->LugarDaComparacao->CrescerComOsDesenhos(true);
    ui->AvisoDasEscolhas->hide();
    InstanciaMudou();

    // Passes a button's action through Tratar, as the two clocks do with their ticks, so that an
    // exception is dealt with there and does not travel up through Qt's event loop, which does not
    // support it.
    const auto ligar = [this](QPushButton* botao, void (TJanelaDoLaboratorio::*acao)()) {
        connect(botao, &QPushButton::clicked, this, [this, acao] { Tratar([this, acao] { (this->*acao)(); }); });
    };
    ligar(ui->BotaoCorrer, &TJanelaDoLaboratorio::Correr);
    ligar(ui->BotaoPasso, &TJanelaDoLaboratorio::Passo);
    ligar(ui->BotaoAteAoFim, &TJanelaDoLaboratorio::AteAoFim);
    ligar(ui->BotaoRecomecar, &TJanelaDoLaboratorio::Recomecar);
    ligar(ui->BotaoComparar, &TJanelaDoLaboratorio::Comparar);
    ligar(ui->BotaoEsquemaDoPrograma, &TJanelaDoLaboratorio::EsquemaDoPrograma);
    // Connected apart from the EscolhasMudaram handlers below: this one only enables and disables
    // fields, and must work with no run as well.
    connect(ui->EscolhaDaInstancia, &QComboBox::currentIndexChanged, this, [this] { InstanciaMudou(); });
    connect(ui->PartirDoCenario, &QCheckBox::toggled, this, [this] { InstanciaMudou(); });
    // A choice typed while a run is shown applies only to the next run: the window says so as
    // soon as the fields differ from the run's.
    for (QLineEdit* campo :
         {ui->SementeDaInstancia, ui->Casas, ui->Noites, ui->Artistas, ui->Estilos, ui->TempInicial, ui->TempFinal,
          ui->Alfa, ui->Iteracoes, ui->PesoEstilo, ui->PesoPenalidade, ui->SementeDaCorrida})
        connect(campo, &QLineEdit::textChanged, this, [this] { EscolhasMudaram(); });
    for (QComboBox* lista : {ui->EscolhaDaInstancia, ui->EscolhaDaRegra, ui->TipoDaCorrida})
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { EscolhasMudaram(); });
    connect(ui->PartirDoCenario, &QCheckBox::toggled, this, [this] { EscolhasMudaram(); });
    // A tick that fails stops its clock before the error box opens: the box's own event loop
    // would otherwise run the failing tick again and again beneath it.
    relogio_.setInterval(kIntervaloMs);
    connect(&relogio_, &QTimer::timeout, this, [this] {
        Tratar([this] {
            try {
                Tique();
            } catch (...) {
                Parar();
                throw;
            }
        });
    });
    relogioDaComparacao_.setInterval(kIntervaloMs);
    connect(&relogioDaComparacao_, &QTimer::timeout, this, [this] {
        Tratar([this] {
            try {
                TiqueDaComparacao();
            } catch (...) {
                PararAComparacao();
                throw;
            }
        });
    });
    MostrarCorrida();
}

// Defined here, where the generated Ui class is complete: destroying the unique_ptr that holds it
// needs the full type, which a header with only a forward declaration lacks.
TJanelaDoLaboratorio::~TJanelaDoLaboratorio() = default;

void TJanelaDoLaboratorio::InstanciaMudou()
{
    // The built-in instance has its sizes; the scenario's placement is the built-in instance's.
    const bool gerada = ui->EscolhaDaInstancia->currentIndex() == 1;
    for (QLineEdit* campo : {ui->Casas, ui->Noites, ui->Artistas, ui->Estilos})
        campo->setEnabled(gerada);
    ui->PartirDoCenario->setEnabled(!gerada);
    // The instance seed is closed to typing only when the scenario's placement takes its place:
    // built-in instance, a scenario present and the box ticked. Unticking the box or choosing the
    // generated instance opens it again.
    ui->SementeDaInstancia->setEnabled(gerada || !ui->PartirDoCenario->isChecked() || !doCenario_);
}

// The fields below are listed in the order in which CamposDoEsquema returns the values; the two
// must agree, as they are paired by index. After construction each changed text also reaches
// EscolhasMudaram, so the notice about differing choices follows the new schedule without a call
// from here.
void TJanelaDoLaboratorio::PreencherEsquema(const TEsquema& esquema)
{
    const QStringList valores = CamposDoEsquema(esquema);
    QLineEdit* const campos[] = {ui->TempInicial, ui->TempFinal,  ui->Alfa,
                                 ui->Iteracoes,   ui->PesoEstilo, ui->PesoPenalidade};
    // Written with the decimal comma the window speaks (a point is read too).
    for (int i = 0; i < 6; ++i)
        campos[i]->setText(QString(valores.value(i)).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TJanelaDoLaboratorio::EsquemaDoPrograma()
{
    PreencherEsquema(TEsquema{});
}

TCamposDoLaboratorio TJanelaDoLaboratorio::Campos() const
{
    TCamposDoLaboratorio c;
    c.gerada = ui->EscolhaDaInstancia->currentIndex() == 1;
    c.sementeDaInstancia = ui->SementeDaInstancia->text();
    c.casas = ui->Casas->text();
    c.noites = ui->Noites->text();
    c.artistas = ui->Artistas->text();
    c.estilos = ui->Estilos->text();
    // A list with nothing selected has index -1, which the clamp turns into the first entry, so
    // the array is never read out of bounds. The kind of run below is guarded in the same way.
    c.regra = kRegras[std::clamp(ui->EscolhaDaRegra->currentIndex(), 0, 3)];
    c.inicial = ui->TempInicial->text();
    c.final = ui->TempFinal->text();
    c.alfa = ui->Alfa->text();
    c.iteracoes = ui->Iteracoes->text();
    c.pesoEstilo = ui->PesoEstilo->text();
    c.pesoPenalidade = ui->PesoPenalidade->text();
    c.tipo = kTipos[std::clamp(ui->TipoDaCorrida->currentIndex(), 0, 2)];
    c.sementeDaCorrida = ui->SementeDaCorrida->text();
    return c;
}

// Shows and announces the refusal, then returns normally, unlike the function of the same name
// that reads the fields, which throws. The caller must itself leave after calling it.
void TJanelaDoLaboratorio::Recusar(const QString& mensagem)
{
    ui->Mensagem->setText(mensagem);
    ui->Mensagem->setVisible(true);
    Anunciar(this, mensagem);
}

QString TJanelaDoLaboratorio::Mensagem() const
{
    // isHidden asks about the label's own state. isVisible would also be false while the window
    // itself is not on screen, and the message would seem absent.
    return ui->Mensagem->isHidden() ? QString() : ui->Mensagem->text();
}

// Gives the key of the run the fields now describe, or nothing when they cannot be read. It shows
// no message, because it is called while the user is still typing and a half-typed number is no
// error yet.
std::optional<QString> TJanelaDoLaboratorio::ChaveDosCampos() const
{
    try {
        const TEscolhasDoLaboratorio e = LerEscolhas(Campos());
        return Chave(e, doCenario_ && e.instancia.Nome == kInstanciaEmbutida && ui->PartirDoCenario->isChecked());
    } catch (const ERecusaDoLaboratorio&) {
        return std::nullopt;
    }
}

void TJanelaDoLaboratorio::EscolhasMudaram()
{
    // An empty key differs from a run's, so unreadable fields count as changed. Without a run
    // there is nothing to differ from, and the notice stays away.
    const bool mudaram = corrida_ && ChaveDosCampos() != chaveDaCorrida_;
    // Leaves when nothing changes, so the notice is announced as it appears and not again at every
    // key typed after it.
    if (mudaram == ui->AvisoDasEscolhas->isVisible())
        return;
    ui->AvisoDasEscolhas->setVisible(mudaram);
    if (mudaram)
        Anunciar(this, ui->AvisoDasEscolhas->text());
}

QString TJanelaDoLaboratorio::AvisoDasEscolhas() const
{
    return ui->AvisoDasEscolhas->isHidden() ? QString() : ui->AvisoDasEscolhas->text();
}

// Makes corrida_ ready for the fields' choices. Returns true with a run in place, either the
// present one or a new one at its start, and false after showing a refusal, with the present run
// left as it was. Correr, Passo and AteAoFim pass false to go on with a paused run; Recomecar
// passes true to begin it again.
bool TJanelaDoLaboratorio::Preparar(bool recomecar)
{
    TEscolhasDoLaboratorio e;
    try {
        e = LerEscolhas(Campos());
    } catch (const ERecusaDoLaboratorio& recusa) {
        Recusar(recusa.mensagem);
        return false;
    }
    const bool doCenario = doCenario_ && e.instancia.Nome == kInstanciaEmbutida && ui->PartirDoCenario->isChecked();
    const QString chave = Chave(e, doCenario);
    ui->Mensagem->hide();
    // The same choices keep the run where it stands: this is how a paused run resumes and how a
    // step follows the last. Any difference in the key falls through and builds a new run.
    if (corrida_ && chave == chaveDaCorrida_ && !recomecar)
        return true;
    TProblema problema;
    if (doCenario) {
        problema = *doCenario_;
        // The rule is set on the copy; doCenario_ keeps its own, so a later run can take another
        // rule over the same placement.
        problema.Regra = e.regra;
    } else {
        try {
            problema = CriarProblema(e.instancia, e.regra);
        } catch (const std::invalid_argument& falha) {
            Recusar(TextoDoLaboratorio("The laboratory refused the instance: %1").arg(QString::fromUtf8(falha.what())));
            return false;
        }
    }
    // The run is built in a local, and its optimum computed, before the present run is replaced.
    // If either throws, the window keeps the old run with the key, summary and picture that belong
    // to it.
    auto corrida = std::make_unique<TCorridaEmPassos>(problema, e.tipo, e.esquema, e.semente);
    otimo_ = CalcularOtimo(problema, e.esquema.Pesos);
    problema_ = std::move(problema);
    corrida_ = std::move(corrida);
    chaveDaCorrida_ = chave;
    // Starts the summary from the new run's state before its first trial, so it must come after
    // corrida_ is replaced. Avancar then feeds it every trial.
    resumo_.emplace(corrida_->Total(), corrida_->Ultimo().custo);
    desenhoDaCorrida_ = DescreverCorrida(e.tipo, e.esquema, *otimo_, corrida_->Total());
    // The function reads the summary at the time of drawing, not a copy taken now. It is set once
    // for each run, and Redesenhar is enough to show later trials.
    ui->LugarDoQuadro->Definir([this](const TFormaDoGrafico& forma, const TMedidaDeTexto& medida) {
        return DesenharCorrida(*resumo_, desenhoDaCorrida_, forma, medida);
    });
    // The fields and the run now share a key, so a notice left from the previous run goes away.
    EscolhasMudaram();
    return true;
}

// Stops the clock but keeps the run and its summary, so Correr, Passo and AteAoFim can continue
// from the same trial.
void TJanelaDoLaboratorio::Parar()
{
    relogio_.stop();
    modo_ = TModo::Parada;
    ui->BotaoCorrer->setText(TextoDoLaboratorio("&Run"));
}

void TJanelaDoLaboratorio::Correr()
{
    // The button serves as Pause while a live run is under way. MostrarCorrida comes after Parar
    // so that the figures reached are also announced, which happens only in the stopped mode.
    if (modo_ == TModo::AoVivo) {
        Parar();
        MostrarCorrida();
        return;
    }
    if (!Preparar(false))
        return;
    // The first call keeps an ended run when the choices are the same. The second then begins it
    // again from trial 0, so Run always has something to show.
    if (corrida_->Terminada() && !Preparar(true))
        return;
    modo_ = TModo::AoVivo;
    ui->BotaoCorrer->setText(TextoDoLaboratorio("&Pause"));
    relogio_.start();
}

void TJanelaDoLaboratorio::Passo()
{
    // A live run is stopped first, so the step is one trial and not one more among the clock's.
    // The mode is then Parada, so the figures of each step are announced. On an ended run Avancar
    // makes no trial and the figures are shown again.
    Parar();
    if (!Preparar(false))
        return;
    CumprirEtapas("LaboratorioPasso", {{"trial", [this] { Avancar(1); }}, {"show", [this] { MostrarCorrida(); }}});
}

void TJanelaDoLaboratorio::AteAoFim()
{
    Parar();
    if (!Preparar(false))
        return;
    // Tique chooses how many trials to make from this mode, so it is set before the first slice.
    modo_ = TModo::AteAoFim;
    relogio_.start();
    Tique(); // the first slice now: a short run ends at once
}

void TJanelaDoLaboratorio::Recomecar()
{
    Parar();
    // When the fields are refused, the stopped run stays on show with its figures.
    if (Preparar(true))
        MostrarCorrida();
}

void TJanelaDoLaboratorio::Avancar(std::int64_t tentativas)
{
    // One trial at a time, so that the summary sees each; the clock is read every 1024 trials.
    QElapsedTimer relogio;
    relogio.start();
    // The count asked for is a ceiling: the loop also ends with the run or with the time slice,
    // and the next tick goes on from there.
    for (std::int64_t i = 0; i < tentativas && !corrida_->Terminada(); ++i) {
        corrida_->Avancar(1);
        resumo_->Anotar(corrida_->Ultimo());
        // First true at i = 1023, so 1024 trials are made before time can cut the slice. A single
        // step never reads the clock.
        if ((i & 1023) == 1023 && relogio.elapsed() >= kFatiaMs)
            break;
    }
}

void TJanelaDoLaboratorio::Tique()
{
    // Without a run there is nothing to advance, and the clock is stopped so that it does not keep
    // ticking for nothing.
    if (!corrida_) {
        Parar();
        return;
    }
    CumprirEtapas(
        "LaboratorioQuadro",
        {{"trials",
          [this] {
              // The share of one live frame, rounded up: 100000 trials give (100000 + 599) / 600 =
              // 167 a frame, so the run ends in 599 frames unless slices are cut short by time. A
              // run of 50 trials gives 1 a frame and lasts 50 frames. To the end, the whole total
              // is asked for and only the time slice limits it.
              if (modo_ == TModo::AoVivo)
                  Avancar(std::max<std::int64_t>(1, (corrida_->Total() + kQuadrosPorCorrida - 1) / kQuadrosPorCorrida));
              else
                  Avancar(corrida_->Total());
              // Stops before the figures are shown: MostrarCorrida announces them only in the
              // stopped mode, and would otherwise leave the end of the run unsaid.
              if (corrida_->Terminada())
                  Parar();
          }},
         {"show", [this] { MostrarCorrida(); }}});
}

QString TJanelaDoLaboratorio::Figuras() const
{
    return ui->FigurasDaCorrida->text();
}

std::int64_t TJanelaDoLaboratorio::Quadros() const
{
    return ui->LugarDoQuadro->Quadros();
}

// Brings picture and figures up to the run's last trial, for every path that moves or replaces a
// run. Mudou is emitted last, so that whoever listens to it reads the new text from Figuras. With
// no run it puts up the hint on how to start one.
void TJanelaDoLaboratorio::MostrarCorrida()
{
    ui->LugarDoQuadro->Redesenhar();
    if (!corrida_) {
        ui->FigurasDaCorrida->setText(
            TextoDoLaboratorio("No run yet: \"Run\", \"One step\" or \"To the end\" starts the choices' run."));
        emit Mudou();
        return;
    }
    const TPassoDaCorrida& p = corrida_->Ultimo();
    QString texto = TextoDoLaboratorio("Trial %1 of %2; current cost %3, best %4; temperature %5; worse exchanges "
                                       "kept %6.")
                        .arg(p.tentativa)
                        .arg(corrida_->Total())
                        .arg(p.custo)
                        .arg(p.melhor)
                        .arg(Numero(p.temperatura))
                        .arg(corrida_->PioresMantidas());
    // With a best of 120 and an optimum of 100 the text says 20 above. Against a lower bound the
    // same difference is the most the best can lie above the true optimum, which is why the two
    // cases have different sentences.
    if (otimo_) {
        texto += QLatin1Char(' ');
        texto += (otimo_->Exato ? TextoDoLaboratorio("Proven optimum %1: the best is %2 above it.")
                                : TextoDoLaboratorio("Lower bound %1 (no exact method for this rule; the optimum may "
                                                     "lie above it): the best is %2 above it."))
                     .arg(otimo_->Custo)
                     .arg(p.melhor - otimo_->Custo);
    }
    // At trial 0 no exchange has been tried yet, so nothing is said of a last one.
    if (p.tentativa > 0) {
        texto += QLatin1Char(' ');
        // The kept worse exchange is tested first so that it gets its own sentence rather than the
        // plain "was kept".
        texto += p.piorMantida ? TextoDoLaboratorio("The last exchange raised the cost and was kept.")
                               : (p.mantida ? TextoDoLaboratorio("The last exchange was kept.")
                                            : TextoDoLaboratorio("The last exchange was undone."));
    }
    if (corrida_->Terminada())
        texto += QLatin1Char(' ') + TextoDoLaboratorio("The run has ended.");
    ui->FigurasDaCorrida->setText(texto);
    // Said when a run ends or is stepped, not at every frame of a live run.
    if (modo_ == TModo::Parada)
        Anunciar(this, texto);
    emit Mudou();
}

// Starts a comparison or, while one runs, stops it. Everything is read and checked before
// comparacao_ is replaced, so a refusal leaves the last comparison and its table as they were. The
// runs themselves are made by TiqueDaComparacao, a slice at each tick.
void TJanelaDoLaboratorio::Comparar()
{
    if (Comparando()) {
        relogioDaComparacao_.stop();
        // Stopping throws away the comparison with its unfinished runs; it cannot be resumed, and
        // the next press starts every row from seed 0. The table keeps the rows last written.
        comparacao_.reset();
        ui->BotaoComparar->setText(TextoDoLaboratorio("&Compare"));
        ui->EstadoDaComparacao->setText(TextoDoLaboratorio("Comparison stopped."));
        return;
    }
    // The order of these tests is the order of the rows within each schedule.
    std::vector<TTipoDeCorrida> tipos;
    if (ui->CompararRecozimento->isChecked())
        tipos.push_back(TTipoDeCorrida::Recozimento);
    if (ui->CompararDescida->isChecked())
        tipos.push_back(TTipoDeCorrida::Descida);
    if (ui->CompararReinicios->isChecked())
        tipos.push_back(TTipoDeCorrida::Reinicios);
    try {
        const TEscolhasDoLaboratorio e = LerEscolhas(Campos());
        // The split keeps blank lines, on which LerEsquemas relies to number the lines as the user
        // sees them.
        const std::vector<TEsquema> esquemas =
            LerEsquemas(ui->EsquemasAComparar->toPlainText().split(QLatin1Char('\n')));
        const std::uint32_t sementes = LerSementes(ui->SementesAComparar->text());
        // Thrown as a refusal so that it is shown by the same handler as a field that cannot be
        // read.
        if (tipos.empty())
            throw ERecusaDoLaboratorio{TextoDoLaboratorio("Choose at least one kind of run to compare.")};
        TProblema problema;
        // The same choice of problem as in Preparar. The two must stay in step, or a comparison
        // would run on another instance than the single run with the same fields.
        if (doCenario_ && e.instancia.Nome == kInstanciaEmbutida && ui->PartirDoCenario->isChecked()) {
            problema = *doCenario_;
            problema.Regra = e.regra;
        } else {
            problema = CriarProblema(e.instancia, e.regra);
        }
        comparacao_ = std::make_unique<TComparacaoEmFatias>(problema, esquemas, tipos, sementes);
    } catch (const ERecusaDoLaboratorio& recusa) {
        Recusar(recusa.mensagem);
        return;
    } catch (const std::invalid_argument& falha) {
        Recusar(TextoDoLaboratorio("The laboratory refused the comparison: %1").arg(QString::fromUtf8(falha.what())));
        return;
    }
    ui->Mensagem->hide();
    // If the start or the first slice fails, the clock is stopped and the button's caption put
    // back before the exception goes on to Tratar.
    try {
        CumprirEtapas("LaboratorioComparar", {{"start",
                                               [this] {
                                                   ui->Vistas->setCurrentWidget(ui->PaginaDaComparacao);
                                                   ui->BotaoComparar->setText(TextoDoLaboratorio("&Stop"));
                                                   ui->EstadoDaComparacao->show();
                                                   // Started before the first slice; when that slice
                                                   // already completes the comparison,
                                                   // TiqueDaComparacao stops the clock again.
                                                   relogioDaComparacao_.start();
                                               }},
                                              {"slice", [this] { TiqueDaComparacao(); }}});
    } catch (...) {
        PararAComparacao();
        throw;
    }
}

// Stops the work but, unlike the Stop button, keeps comparacao_ and the rows it has filled.
void TJanelaDoLaboratorio::PararAComparacao()
{
    relogioDaComparacao_.stop();
    ui->BotaoComparar->setText(TextoDoLaboratorio("&Compare"));
}

void TJanelaDoLaboratorio::TiqueDaComparacao()
{
    // Without a comparison the clock has no work, and MostrarComparacao below would have nothing
    // to read.
    if (!comparacao_) {
        relogioDaComparacao_.stop();
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // The work is all in the condition. Time is checked between batches of up to 4096 trials, so a
    // slice overruns its limit by one batch at most. Avancar returns false when the last run ends,
    // which leaves the loop early.
    while (relogio.elapsed() < kFatiaMs && comparacao_->Avancar(4096)) {
    }
    if (comparacao_->Terminada()) {
        relogioDaComparacao_.stop();
        ui->BotaoComparar->setText(TextoDoLaboratorio("&Compare"));
    }
    MostrarComparacao();
}

// Rewrites the whole table from the comparison at every tick, so a row fills in as its runs end.
// Needs a comparison in place: TiqueDaComparacao checks that before calling it.
void TJanelaDoLaboratorio::MostrarComparacao()
{
    const TComparacaoEmFatias& c = *comparacao_;
    QTableWidget* tabela = ui->TabelaDaComparacao;
    const QStringList cabecalho = {
        TextoDoLaboratorio("run"),       TextoDoLaboratorio("schedule"),    TextoDoLaboratorio("trials"),
        TextoDoLaboratorio("optimum"),   TextoDoLaboratorio("best"),        TextoDoLaboratorio("mean"),
        TextoDoLaboratorio("worst"),     TextoDoLaboratorio("reached"),     TextoDoLaboratorio("of"),
        TextoDoLaboratorio("worse/run"), TextoDoLaboratorio("least final"), TextoDoLaboratorio("median final"),
        TextoDoLaboratorio("most final")};
    tabela->setColumnCount(static_cast<int>(cabecalho.size()));
    tabela->setHorizontalHeaderLabels(cabecalho);
    // Also drops the rows left from an earlier, longer comparison.
    tabela->setRowCount(static_cast<int>(c.Comparacao().linhas.size()));
    const std::vector<TLinhaDaComparacao>& linhas = c.Comparacao().linhas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const TLinhaDaComparacao& l = linhas[i];
        const TResumoDaLinha r = Resumir(l);
        const auto n = static_cast<std::int64_t>(l.corridas.size());
        // A row whose runs have not ended yet has nothing to sum up: its result cells stay empty
        // and no mean is taken over zero runs. The kind, schedule, trials and optimum are known
        // from the start and always shown.
        const bool ha = n > 0;
        const QStringList celulas = {QString::fromUtf8(NomeDoTipo(l.tipo).data()),
                                     QString::fromStdString(EscreverEsquema(l.esquema)),
                                     QString::number(l.tentativas),
                                     QString::number(l.otimo.Custo) +
                                         (l.otimo.Exato ? QString() : TextoDoLaboratorio(" (lower bound)")),
                                     ha ? QString::number(r.melhor) : QString(),
                                     ha ? QString::fromStdString(MediaComDuasCasas(r.somaDosMelhores, n)) : QString(),
                                     ha ? QString::number(r.pior) : QString(),
                                     ha ? QString::number(r.noOtimo) : QString(),
                                     QString::number(n),
                                     ha ? QString::fromStdString(MediaComDuasCasas(r.somaDasPiores, n)) : QString(),
                                     ha ? QString::number(r.menorFinal) : QString(),
                                     ha ? QString::number(r.medianaFinal) : QString(),
                                     ha ? QString::number(r.maiorFinal) : QString()};
        for (int k = 0; k < celulas.size(); ++k) {
            QTableWidgetItem* celula = tabela->item(static_cast<int>(i), k);
            // A cell has no item until one is set. It is created once, belongs to the table from
            // then on, and at later ticks only its text changes.
            if (celula == nullptr)
                tabela->setItem(static_cast<int>(i), k, celula = new QTableWidgetItem);
            celula->setText(celulas[k]);
        }
    }
    tabela->resizeColumnsToContents();
    DesenharAComparacao();
    const QString estado =
        c.Terminada() ? TextoDoLaboratorio("Compared: %1 runs. The optimum column is under each schedule's weights.")
                            .arg(c.Todas())
                      : TextoDoLaboratorio("Comparing: %1 of %2 runs done.").arg(c.Feitas()).arg(c.Todas());
    // The progress is shown at every tick but announced only at the end, since a screen reader
    // could not keep up with a new sentence at each one.
    ui->EstadoDaComparacao->setText(estado);
    if (c.Terminada())
        Anunciar(this, estado);
    emit Mudou();
}

void TJanelaDoLaboratorio::DesenharAComparacao()
{
    // The companion's picture of the same comparison, once every run has ended.
    if (!comparacao_->Terminada()) {
        // An empty function takes the place of an earlier comparison's drawing, which would not
        // match the rows now being filled.
        ui->LugarDaComparacao->Definir({});
        return;
    }
    // The data to draw is held by the function itself, unlike the single run's drawing, which
    // reads the window's members. Comparar may reset or replace comparacao_ while this picture is
    // still on show.
    ui->LugarDaComparacao->Definir([desenho = ParaDesenhar(comparacao_->Comparacao())](const TFormaDoGrafico& forma,
                                                                                       const TMedidaDeTexto& medida) {
        return DesenharComparacao(desenho, forma, medida);
    });
}
