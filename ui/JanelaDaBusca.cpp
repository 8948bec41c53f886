// SPDX-License-Identifier: MIT
#include "JanelaDaBusca.h"

#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "Grafico.h"
#include "Paineis.h"
#include "TratamentoDeFalhas.h"

namespace {

// What the picture shows, in words, for a screen reader.
QString Descricao(const TDadosDoGrafico& dados)
{
    if (dados.tentativas.empty())
        return QStringLiteral("No search yet in this scenario.");
    long double quente = dados.tentativas.front().tentativa.temperatura;
    long double fria = quente;
    int niveis = 0;
    for (const TLinhaDeRastro& l : dados.tentativas) {
        quente = std::max(quente, l.tentativa.temperatura);
        fria = std::min(fria, l.tentativa.temperatura);
        niveis = std::max(niveis, l.tentativa.nivel);
    }
    // One more mismatching night costs the objective's PesoEstilo.
    const auto chance = [umaDiferenca = dados.pesos.PesoEstilo](long double t) {
        return QString::number(static_cast<double>(std::exp(-umaDiferenca / t)), 'f', 2);
    };
    return QStringLiteral("%1 %2 of %3 temperature levels, %4 trials in all. The chance of keeping an exchange "
                          "that costs one more mismatching night is %5 at the first level and %6 at the last. "
                          "The total cost was %7 before the first search and is %8 now.")
        .arg(dados.buscas)
        .arg(dados.buscas == 1 ? QStringLiteral("search") : QStringLiteral("searches"))
        .arg(niveis)
        .arg(dados.tentativas.size())
        .arg(chance(quente), chance(fria))
        .arg(dados.primeiroTotal.value_or(0))
        .arg(dados.ultimoTotal.value_or(0));
}

} // namespace

TQuadroDaBusca::TQuadroDaBusca(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Picture of the searches"));
    setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches the description with Tab
}

void TQuadroDaBusca::DefinirImagem(const QImage& imagem)
{
    imagem_ = imagem;
    update();
}

void TQuadroDaBusca::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    if (imagem_.isNull())
        return;
    const QSize tamanho = imagem_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect lugar(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(lugar, imagem_);
}

TJanelaDaBusca::TJanelaDaBusca(const TDadosDoGrafico& dados, QWidget* parent) : QDialog(parent), dados_(dados)
{
    setObjectName(QStringLiteral("JanelaDaBusca"));
    setWindowTitle(QStringLiteral("Busca"));
    setAccessibleName(QStringLiteral("Busca"));
    // A window of its own, beside the results window: not modal, with its own close command.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    Quadro = new TQuadroDaBusca(this);
    SemBusca = new QLabel(QStringLiteral("No search yet: each click on \"Simulate Annealing\" in the results "
                                         "window adds one to this picture."),
                          this);
    SemBusca->setAlignment(Qt::AlignCenter);
    SemBusca->setWordWrap(true);
    BotaoGuardar = new QPushButton(QStringLiteral("Guardar imagem…"), this);
    BotaoGuardar->setAutoDefault(false);
    auto* pilha = new QWidget(this);
    vistas_ = new QStackedLayout(pilha);
    vistas_->addWidget(SemBusca);
    vistas_->addWidget(Quadro);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(pilha, 1);
    coluna->addWidget(BotaoGuardar, 0, Qt::AlignRight);
    connect(BotaoGuardar, &QPushButton::clicked, this, [this] { Tratar([this] { Guardar(); }); });
    resize(960, 760);
    Atualizar();
}

void TJanelaDaBusca::Atualizar()
{
    const bool haBusca = !dados_.tentativas.empty();
    if (haBusca) {
        QImage imagem;
        imagem.loadFromData(DesenharGrafico(dados_, TFormatoDoGrafico::Png), "PNG");
        Quadro->DefinirImagem(imagem);
    }
    vistas_->setCurrentWidget(haBusca ? static_cast<QWidget*>(Quadro) : SemBusca);
    BotaoGuardar->setEnabled(haBusca);
    const QString descricao = Descricao(dados_);
    Quadro->setAccessibleDescription(descricao);
    setAccessibleDescription(descricao);
}

void TJanelaDaBusca::GuardarImagem(const QString& caminho) const
{
    const TFormatoDoGrafico formato =
        caminho.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? TFormatoDoGrafico::Svg : TFormatoDoGrafico::Png;
    const QByteArray bytes = DesenharGrafico(dados_, formato);
    // Written whole or not at all: a temporary file beside it, renamed over it at the end.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write '%1': %2").arg(caminho, arquivo.errorString()).toStdString());
}

void TJanelaDaBusca::Guardar()
{
    QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar imagem"), QStringLiteral("busca.png"),
                                                   QStringLiteral("PNG (*.png);;SVG (*.svg)"));
    if (caminho.isEmpty())
        return;
    if (!caminho.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !caminho.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".png");
    GuardarImagem(caminho);
}
