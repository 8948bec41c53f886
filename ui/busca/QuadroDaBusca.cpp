// SPDX-License-Identifier: MIT
#include "QuadroDaBusca.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Grafico.h"
#include "ImagemEmPortugues.h"
#include "LeituraDaTentativa.h"
#include "MedidasDoGrafico.h"
#include "Paineis.h"
#include "TextosDasJanelas.h"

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
    disposto_.reset();
    update();
    emit FigurasMudaram(Figuras());
    emit DescricaoMudou();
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

TIdioma TQuadroDaBusca::Idioma()
{
    // Asked of the drawing as it draws: its catalogue installed, it speaks Portuguese.
    static const TIdioma idioma = [] {
        const TImagemEmPortugues portugues;
        return IdiomaDoGrafico();
    }();
    return idioma;
}

QString TQuadroDaBusca::Figuras() const
{
    return QString::fromStdString(LeituraDaTentativa(Mostrados(), tentativa_, Percurso().tentativas, Idioma()));
}

const TDesenho& TQuadroDaBusca::Desenho() const
{
    if (!disposto_ || tamanhoDisposto_ != size()) {
        disposto_ = DesenhoDasJanelas(Mostrados(), Percurso(),
                                      {static_cast<double>(width()), static_cast<double>(height())}, Idioma());
        tamanhoDisposto_ = size();
    }
    return *disposto_;
}

QString TQuadroDaBusca::Descricao() const
{
    return QString::fromStdString(Desenho().descricao);
}

void TQuadroDaBusca::Ampliar()
{
    if (ampliada_ || !tentativa_ || dados_ == nullptr || !dados_->tentativas.Guardada(*tentativa_))
        return;
    const TLinhaDeRastro& escolhida = dados_->tentativas[*tentativa_];
    TDadosDoGrafico busca = *dados_;
    busca.tentativas.clear();
    // Summed up with the objective's cost of one mismatch, as the run's own store sums them: the
    // zoomed search's thresholds are the run's.
    for (const TLinhaDeRastro& l : dados_->tentativas)
        if (l.cenario == escolhida.cenario && l.busca == escolhida.busca)
            busca.Acrescentar(l);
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
    PintarDesenho(pintor, Desenho());
}

void TQuadroDaBusca::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit DescricaoMudou();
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
