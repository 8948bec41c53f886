// SPDX-License-Identifier: MIT
#include "JanelaDaBusca.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStackedLayout>
#include <QTranslator>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Acessibilidade.h"
#include "Grafico.h"
#include "LugarDaBusca.h"
#include "MedidasDoGrafico.h"
#include "Paineis.h"
#include "TextosDasJanelas.h"
#include "TipoDaImagem.h"
#include "TratamentoDeFalhas.h"

namespace {

// The picture in the windows' language while it is drawn: its catalogue is installed for the
// drawing only, so a picture drawn elsewhere in the process (the companion's) stays English.
class TImagemEmPortugues {
public:
    TImagemEmPortugues()
    {
        static QTranslator catalogo;
        static const bool carregado = catalogo.load(QStringLiteral(":/traducoes/casas_pt_PT.qm"));
        if (carregado)
            catalogo_ = QCoreApplication::installTranslator(&catalogo) ? &catalogo : nullptr;
    }
    ~TImagemEmPortugues()
    {
        if (catalogo_ != nullptr)
            QCoreApplication::removeTranslator(catalogo_);
    }
    TImagemEmPortugues(const TImagemEmPortugues&) = delete;
    TImagemEmPortugues& operator=(const TImagemEmPortugues&) = delete;

private:
    QTranslator* catalogo_ = nullptr;
};

QString Numero(long double valor)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.4Lg", valor);
    return QString::fromLatin1(texto);
}

// What the picture shows, in words, for a screen reader: from the run's layout, walked already,
// so that saying it costs the searches, not the trials.
QString Descricao(const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    if (dados.tentativas.empty() || percurso.buscas.empty())
        return Texto("No search yet in this scenario.");
    long double quente = percurso.buscas.front().maiorTemperatura;
    long double fria = percurso.buscas.front().menorTemperatura;
    int niveis = 0;
    for (const TBuscaNoPercurso& b : percurso.buscas) {
        quente = std::max(quente, b.maiorTemperatura);
        fria = std::min(fria, b.menorTemperatura);
        niveis = std::max(niveis, b.niveis);
    }
    // One more mismatching night costs the objective's PesoEstilo.
    const auto chance = [umaDiferenca = dados.pesos.PesoEstilo](long double t) {
        return QString::number(static_cast<double>(std::exp(-umaDiferenca / t)), 'f', 2);
    };
    return Texto("%1 %2 of %3 temperature levels, %4 trials in all. The chance of keeping an exchange that costs "
                 "one more mismatching night is %5 at the first level and %6 at the last. The total cost was %7 "
                 "before the first search and is %8 now.")
        .arg(dados.buscas)
        .arg(Texto(dados.buscas == 1 ? "search" : "searches"))
        .arg(niveis)
        .arg(dados.tentativas.size())
        .arg(chance(quente), chance(fria))
        .arg(dados.primeiroTotal.value_or(0))
        .arg(dados.ultimoTotal.value_or(0));
}

} // namespace

TQuadroDaBusca::TQuadroDaBusca(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(Texto("Picture of the searches"));
    setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches the description with Tab
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQuadroDaBusca::Definir(const TDadosDoGrafico* dados)
{
    // A zoom into an older search would leave the title, the axes and the readout telling of
    // that search while the run has moved on: the whole run comes back, and a trial picked
    // inside the zoom means nothing in it.
    dados_ = dados;
    const bool estavaAmpliado = Ampliado();
    if (estavaAmpliado) {
        ampliada_.reset();
        tentativa_.reset();
    }
    Mudou();
    if (estavaAmpliado)
        emit AmpliacaoMudou();
}

std::optional<std::uint64_t> TQuadroDaBusca::BuscaAmpliada() const
{
    if (!ampliada_ || ampliada_->tentativas.empty())
        return std::nullopt;
    return ampliada_->tentativas[0].busca;
}

const TDadosDoGrafico& TQuadroDaBusca::Mostrados() const
{
    static const TDadosDoGrafico nenhum;
    return ampliada_ ? *ampliada_ : (dados_ != nullptr ? *dados_ : nenhum);
}

void TQuadroDaBusca::Mudou()
{
    // Walked once per change, and the drawing reuses it; after a search only the new search is
    // walked.
    if (dados_ == nullptr)
        corrida_ = TPercurso{};
    else if (percorridos_ == dados_)
        corrida_ = Percorrer(*dados_, std::move(corrida_));
    else
        corrida_ = Percorrer(*dados_);
    percorridos_ = dados_;
    if (ampliada_ && !percursoAmpliado_)
        percursoAmpliado_ = Percorrer(*ampliada_);
    else if (!ampliada_)
        percursoAmpliado_.reset();
    if (tentativa_ && *tentativa_ >= Percurso().tentativas)
        tentativa_.reset();
    desenho_ = QPixmap();
    tamanhoDoDesenho_ = QSize();
    update();
    emit FigurasMudaram(Figuras());
}

double TQuadroDaBusca::XDe(std::size_t tentativa) const
{
    const TMedidasDoGrafico m{static_cast<double>(width()), static_cast<double>(height())};
    const double n = static_cast<double>(std::max<std::size_t>(Percurso().tentativas, 1));
    return kEsquerda + m.Plano() * (static_cast<double>(tentativa) + 0.5) / n;
}

std::optional<std::size_t> TQuadroDaBusca::TentativaEm(double x) const
{
    const TMedidasDoGrafico m{static_cast<double>(width()), static_cast<double>(height())};
    if (Percurso().tentativas == 0 || x < kEsquerda || x >= kEsquerda + m.Plano())
        return std::nullopt;
    const auto t = static_cast<std::size_t>((x - kEsquerda) / m.Plano() * static_cast<double>(Percurso().tentativas));
    return std::min(t, Percurso().tentativas - 1);
}

void TQuadroDaBusca::Selecionar(std::size_t tentativa)
{
    if (Percurso().tentativas == 0)
        return;
    const std::size_t escolhida = std::min(tentativa, Percurso().tentativas - 1);
    if (tentativa_ == escolhida)
        return; // the mouse moved within one trial: nothing new to show or say
    tentativa_ = escolhida;
    update();
    emit FigurasMudaram(Figuras());
    emit TentativaEscolhida(Figuras());
}

QString TQuadroDaBusca::Figuras() const
{
    if (!tentativa_)
        return Mostrados().tentativas.empty()
                   ? QString()
                   : Texto("Point at a trial (or use the arrow keys) to see its figures; Enter zooms into its "
                           "search, F5 runs the next one.");
    // A long run keeps the trials of its last searches only.
    if (!Mostrados().tentativas.Guardada(*tentativa_))
        return Texto("An older search: only its summary is kept, not its trials.");
    const TLinhaDeRastro& l = Mostrados().tentativas[*tentativa_];
    const TTentativa& t = l.tentativa;
    QString texto = Texto("Search %1, level %2, temperature %3, trial %4 of %5: ")
                        .arg(l.busca)
                        .arg(t.nivel)
                        .arg(Numero(t.temperatura))
                        .arg(*tentativa_ + 1)
                        .arg(Percurso().tentativas);
    // Houses as the table names them ("Casa 0" first); nights counted from 1 within their house.
    texto += Texto("night %1 of house %2 exchanged with night %3 of house %4, ")
                 .arg(t.nA + 1)
                 .arg(t.a)
                 .arg(t.nB + 1)
                 .arg(t.b);
    const std::int64_t mudanca = std::int64_t{t.custoNovo} - t.custoAnterior;
    texto += Texto("cost %1 to %2 (%3); ")
                 .arg(t.custoAnterior)
                 .arg(t.custoNovo)
                 .arg(mudanca == 0 ? Texto("no change")
                                   : (mudanca > 0 ? QStringLiteral("+") : QStringLiteral("−")) +
                                         QString::number(mudanca > 0 ? mudanca : -mudanca));
    if (!t.sorteouFracao)
        return texto + Texto("the cost fell, kept without a draw.");
    texto += Texto("draw %1, threshold %2, %3.")
                 .arg(Numero(t.x), Numero(std::min(1.0L, t.y)), Texto(t.mantida ? "kept" : "undone"));
    return texto;
}

void TQuadroDaBusca::Ampliar()
{
    if (ampliada_ || !tentativa_ || dados_ == nullptr || !dados_->tentativas.Guardada(*tentativa_))
        return;
    const TLinhaDeRastro& escolhida = dados_->tentativas[*tentativa_];
    TDadosDoGrafico busca = *dados_;
    busca.tentativas.clear();
    for (const TLinhaDeRastro& l : dados_->tentativas)
        if (l.cenario == escolhida.cenario && l.busca == escolhida.busca)
            busca.tentativas.push_back(l);
    busca.buscas = 1;
    ampliada_ = std::move(busca);
    tentativa_.reset();
    Mudou();
    emit AmpliacaoMudou();
}

void TQuadroDaBusca::Reduzir()
{
    if (!ampliada_)
        return;
    ampliada_.reset();
    tentativa_.reset();
    Mudou();
    emit AmpliacaoMudou();
}

void TQuadroDaBusca::Desenhar(QPainter& pintor) const
{
    const TImagemEmPortugues portugues;
    DesenharGrafico(pintor, Mostrados(), Percurso(), {static_cast<double>(width()), static_cast<double>(height())});
}

void TQuadroDaBusca::paintEvent(QPaintEvent*)
{
    // Drawn once per change of data or size, at the screen's own pixels (its scale included), and
    // shown pixel for pixel: crisp, and moving along the trials repaints no chart.
    const qreal escala = devicePixelRatioF();
    if (desenho_.isNull() || tamanhoDoDesenho_ != size() || desenho_.devicePixelRatio() != escala) {
        desenho_ = QPixmap((QSizeF(size()) * escala).toSize());
        desenho_.setDevicePixelRatio(escala);
        QPainter gravador(&desenho_);
        Desenhar(gravador);
        gravador.end();
        tamanhoDoDesenho_ = size();
    }
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, desenho_);
    if (tentativa_) {
        const double x = XDe(*tentativa_);
        pintor.setPen(QPen(palette().color(QPalette::Highlight), 2));
        pintor.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
}

void TQuadroDaBusca::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto t = TentativaEm(event->position().x()))
        Selecionar(*t);
    QWidget::mouseMoveEvent(event);
}

void TQuadroDaBusca::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const auto t = TentativaEm(event->position().x()); t && !ampliada_) {
        Selecionar(*t);
        Ampliar();
    } else {
        Reduzir();
    }
    event->accept();
}

void TQuadroDaBusca::keyPressEvent(QKeyEvent* event)
{
    const std::size_t n = Percurso().tentativas;
    const std::size_t agora = tentativa_.value_or(0);
    switch (event->key()) {
    case Qt::Key_Right:
        Selecionar(tentativa_ ? agora + 1 : 0);
        break;
    case Qt::Key_Left:
        Selecionar(agora > 0 ? agora - 1 : 0);
        break;
    case Qt::Key_Home:
        Selecionar(0);
        break;
    case Qt::Key_End:
        Selecionar(n > 0 ? n - 1 : 0);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Ampliar();
        break;
    case Qt::Key_Backspace:
        Reduzir();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

TJanelaDaBusca::TJanelaDaBusca(const TDadosDoGrafico& dados, QWidget* parent) : QDialog(parent), dados_(dados)
{
    setObjectName(QStringLiteral("JanelaDaBusca"));
    setWindowTitle(QStringLiteral("Busca"));
    setAccessibleName(QStringLiteral("Busca"));
    // A window of its own, not modal, with its own close command, and of a dialog's type: on X
    // only a dialog (or a tool window) is declared transient for its parent's window, which is
    // what keeps it above the results window, whatever is clicked there.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    Quadro = new TQuadroDaBusca(this);
    SemBusca = new QLabel(Texto("No search yet: each click on \"Simulate Annealing\" in the results window, or F5 "
                                "here, adds one to this picture."),
                          this);
    SemBusca->setAlignment(Qt::AlignCenter);
    SemBusca->setWordWrap(true);
    AvisoDeAmpliacao = new QLabel(this);
    AvisoDeAmpliacao->setWordWrap(true);
    AvisoDeAmpliacao->hide();
    // The readout's accessible name is its text, so that a screen reader finds the figures in it.
    Figuras = new QLabel(this);
    Figuras->setWordWrap(true);
    Figuras->setAccessibleDescription(Texto("Figures of the trial"));
    BotaoGuardar = new QPushButton(Texto("Save picture…"), this);
    BotaoGuardar->setAutoDefault(false);
    ProximaBusca = new QAction(Texto("Next search"), this);
    ProximaBusca->setShortcut(QKeySequence(Qt::Key_F5));
    ProximaBusca->setShortcutContext(Qt::WindowShortcut);
    addAction(ProximaBusca);
    auto* pilha = new QWidget(this);
    vistas_ = new QStackedLayout(pilha);
    vistas_->addWidget(SemBusca);
    vistas_->addWidget(Quadro);
    auto* fundo = new QHBoxLayout;
    fundo->addWidget(Figuras, 1);
    fundo->addWidget(BotaoGuardar, 0, Qt::AlignRight | Qt::AlignBottom);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(AvisoDeAmpliacao);
    coluna->addWidget(pilha, 1);
    coluna->addLayout(fundo);
    connect(Quadro, &TQuadroDaBusca::FigurasMudaram, Figuras, &QLabel::setText);
    // Said as it changes, wherever the focus is: moving along the trials by the keys shows no
    // new window or focus, and a screen reader would otherwise stay silent.
    connect(Quadro, &TQuadroDaBusca::TentativaEscolhida, this, [this](const QString& figuras) {
        if (isVisible())
            Anunciar(this, figuras);
    });
    connect(Quadro, &TQuadroDaBusca::AmpliacaoMudou, this, [this] {
        MostrarAmpliacao();
        if (isVisible())
            Anunciar(this, Quadro->Ampliado() ? Ampliacao() : Texto("The whole run."));
    });
    connect(BotaoGuardar, &QPushButton::clicked, this, [this] { Tratar([this] { Guardar(); }); });
    connect(ProximaBusca, &QAction::triggered, this, &TJanelaDaBusca::BuscaPedida);
    resize(960, 760);
    Atualizar();
}

void TJanelaDaBusca::Atualizar()
{
    const bool haBusca = !dados_.tentativas.empty();
    Quadro->Definir(&dados_);
    vistas_->setCurrentWidget(haBusca ? static_cast<QWidget*>(Quadro) : SemBusca);
    BotaoGuardar->setEnabled(haBusca);
    MostrarAmpliacao();
}

QString TJanelaDaBusca::Ampliacao() const
{
    const std::optional<std::uint64_t> busca = Quadro->BuscaAmpliada();
    if (!busca)
        return {};
    return Texto("Zoomed into search %1 of %2. Backspace, or another double click, shows the whole run again; so "
                 "does a new search.")
        .arg(*busca)
        .arg(dados_.buscas);
}

void TJanelaDaBusca::MostrarAmpliacao()
{
    // The description is the window's alone: the picture, which takes the focus as the window
    // opens, is only named, so that a screen reader says the description once.
    const QString ampliacao = Ampliacao();
    AvisoDeAmpliacao->setText(ampliacao);
    AvisoDeAmpliacao->setVisible(!ampliacao.isEmpty());
    const QString descricao = Descricao(dados_, Quadro->PercursoDaCorrida());
    setAccessibleDescription(ampliacao.isEmpty() ? descricao : ampliacao + QLatin1Char(' ') + descricao);
}

void TJanelaDaBusca::Posicionar(const QWidget* vizinha, const QList<const QWidget*>& deixarVer)
{
    const QScreen* tela = vizinha->screen();
    if (tela == nullptr)
        return;
    // The frame this window will get is taken to be the results window's: the same window
    // manager draws both.
    const QRect moldura = vizinha->frameGeometry();
    const QRect cliente = vizinha->geometry();
    const QMargins margens(cliente.left() - moldura.left(), cliente.top() - moldura.top(),
                           moldura.right() - cliente.right(), moldura.bottom() - cliente.bottom());
    QList<QRect> aEvitar;
    for (const QWidget* w : deixarVer)
        aEvitar.append(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    setGeometry(LugarDaBusca(tela->availableGeometry(), moldura, QSize(960, 760), minimumSizeHint(), margens, aEvitar));
}

void TJanelaDaBusca::GuardarImagem(const QString& caminho, TFormatoDoGrafico formato) const
{
    const QByteArray bytes = [&] {
        const TImagemEmPortugues portugues;
        return DesenharGrafico(dados_, formato);
    }();
    // Written whole or not at all: a temporary file beside it, renamed over it at the end.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw std::runtime_error(Texto("Could not write '%1': %2").arg(caminho, arquivo.errorString()).toStdString());
}

namespace {

// Qt's own words in Portuguese ("Guardar", "Cancelar") while the save dialog and its question are
// open: Debian's catalogue, and the program's own for what it lacks.
class TDialogosEmPortugues {
public:
    TDialogosEmPortugues()
    {
        if (catalogo_.load(QStringLiteral("qt_pt_PT"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            instalado_ = QCoreApplication::installTranslator(&catalogo_);
        // Installed last, so asked first: the standard buttons the catalogue above lacks.
        if (complemento_.load(QStringLiteral(":/traducoes/qt_complemento_pt_PT.qm")))
            complementoInstalado_ = QCoreApplication::installTranslator(&complemento_);
    }
    ~TDialogosEmPortugues()
    {
        if (complementoInstalado_)
            QCoreApplication::removeTranslator(&complemento_);
        if (instalado_)
            QCoreApplication::removeTranslator(&catalogo_);
    }
    TDialogosEmPortugues(const TDialogosEmPortugues&) = delete;
    TDialogosEmPortugues& operator=(const TDialogosEmPortugues&) = delete;

private:
    QTranslator catalogo_, complemento_;
    bool instalado_ = false, complementoInstalado_ = false;
};

} // namespace

void TJanelaDaBusca::Guardar()
{
    const TDialogosEmPortugues portugues;
    QString filtro;
    const QString caminho = QFileDialog::getSaveFileName(this, Texto("Save picture"), QStringLiteral("busca.png"),
                                                         FiltrosDaImagem(), &filtro);
    if (caminho.isEmpty())
        return;
    const TEscolhaDaImagem escolha = EscolherTipoDaImagem(caminho, filtro);
    if (escolha.discorda) {
        const QString tipo = escolha.formato == TFormatoDoGrafico::Svg ? QStringLiteral("SVG") : QStringLiteral("PNG");
        const auto resposta = QMessageBox::question(
            this, Texto("Save picture"),
            Texto("The name \"%1\" is that of a %2 file, but the type chosen is another. Save as %2?")
                .arg(QFileInfo(escolha.caminho).fileName(), tipo));
        if (resposta != QMessageBox::Yes)
            return;
    }
    GuardarImagem(escolha.caminho, escolha.formato);
}
