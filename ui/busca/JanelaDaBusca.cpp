// SPDX-License-Identifier: MIT
#include "JanelaDaBusca.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <stdexcept>

#include "Acessibilidade.h"
#include "DialogosEmPortugues.h"
#include "Grafico.h"
#include "ImagemEmPortugues.h"
#include "LeituraDaTentativa.h"
#include "LinhaDaLeitura.h"
#include "LugarDaBusca.h"
#include "TextosDasJanelas.h"
#include "TipoDaImagem.h"
#include "TratamentoDeFalhas.h"

TJanelaDaBusca::TJanelaDaBusca(const TDadosDoGrafico& dados, QWidget* parent) : TVistaDaBusca(parent), dados_(dados)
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
    // The readout's accessible name is its text, so that a screen reader finds the figures in it;
    // one line, shortened on screen where the window is narrow.
    Figuras = new TLinhaDaLeitura(this);
    Figuras->setAccessibleDescription(Texto("Figures of the trial"));
    BotaoGuardar = new QPushButton(Texto("Save picture…"), this);
    BotaoGuardar->setAutoDefault(false);
    ProximaBusca = new QAction(Texto("Next search"), this);
    ProximaBusca->setShortcut(QKeySequence(Qt::Key_F5));
    ProximaBusca->setShortcutContext(Qt::WindowShortcut);
    addAction(ProximaBusca);
    Experimentar = new QAction(Texto("Experiment…"), this);
    Experimentar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Experimentar->setShortcutContext(Qt::WindowShortcut);
    addAction(Experimentar);
    BotaoExperimentar = new QPushButton(Experimentar->text(), this);
    BotaoExperimentar->setAutoDefault(false);
    auto* pilha = new QWidget(this);
    vistas_ = new QStackedLayout(pilha);
    vistas_->addWidget(SemBusca);
    vistas_->addWidget(Quadro);
    auto* fundo = new QHBoxLayout;
    fundo->addWidget(Figuras, 1);
    fundo->addWidget(BotaoExperimentar, 0, Qt::AlignRight | Qt::AlignBottom);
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
            Anunciar(this, Quadro->Ampliado()
                               ? Ampliacao()
                               : QString::fromStdString(Dizer(Quadro->Idioma(), frase::leitura::kCorridaInteira)));
    });
    connect(Quadro, &TQuadroDaBusca::DescricaoMudou, this, &TJanelaDaBusca::MostrarAmpliacao);
    connect(BotaoGuardar, &QPushButton::clicked, this, [this] { Tratar([this] { Guardar(); }); });
    connect(ProximaBusca, &QAction::triggered, this, &TJanelaDaBusca::BuscaPedida);
    connect(BotaoExperimentar, &QPushButton::clicked, Experimentar, &QAction::trigger);
    connect(Experimentar, &QAction::triggered, this, &TJanelaDaBusca::ExperimentarPedido);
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
    return QString::fromStdString(::AvisoDeAmpliacao(*busca, dados_.buscas, Quadro->Idioma()));
}

void TJanelaDaBusca::MostrarAmpliacao()
{
    // The description is the window's alone: the picture, which takes the focus as the window
    // opens, is only named, so that a screen reader says the description once.
    const QString ampliacao = Ampliacao();
    AvisoDeAmpliacao->setText(ampliacao);
    AvisoDeAmpliacao->setVisible(!ampliacao.isEmpty());
    const QString descricao = Quadro->Descricao();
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
