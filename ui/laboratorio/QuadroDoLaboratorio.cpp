// SPDX-License-Identifier: MIT
#include "QuadroDoLaboratorio.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#ifdef CASAS_COM_GRAFICO
#include "PintorDoLaboratorio.h"
#endif

namespace {
// The texts' size in pixels: the windows' own, as large as the layout takes them.
constexpr double kTamanho = 12;
} // namespace

TQuadroDoLaboratorio::TQuadroDoLaboratorio(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches the picture's words with Tab
}

void TQuadroDoLaboratorio::Definir(TDesenho desenho)
{
    desenho_ = std::move(desenho);
#ifdef CASAS_COM_GRAFICO
    if (crescer_ && desenho_) {
        // The rows decide the height: laid out once at the width to know it.
        const TMedidaDoQt medida;
        const TMarcasDoLaboratorio m = desenho_(Forma(), medida);
        setMinimumHeight(static_cast<int>(std::ceil(m.altura)));
    }
#endif
    update();
}

TFormaDoGrafico TQuadroDoLaboratorio::Forma() const
{
    // Never smaller than the layout places without overlap: a smaller widget shows it scaled down.
    TFormaDoGrafico forma;
    forma.tamanho = kTamanho;
    forma.largura = std::clamp(static_cast<double>(width()), MenorLargura(kTamanho), 10000.0);
    forma.altura = std::clamp(static_cast<double>(height()), MenorAltura(kTamanho), 10000.0);
    forma.idioma = TIdiomaDoGrafico::Portugues;
    return forma;
}

void TQuadroDoLaboratorio::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Base));
    ++quadros_;
#ifdef CASAS_COM_GRAFICO
    if (!desenho_)
        return;
    const TMedidaDoQt medida;
    marcas_ = desenho_(Forma(), medida);
    const double escala = std::min({1.0, width() / marcas_->largura, height() / marcas_->altura});
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(escala, escala);
    PintarMarcas(pintor, *marcas_);
    const QString alternativa = QString::fromStdString(marcas_->alternativa);
    if (accessibleDescription() != alternativa)
        setAccessibleDescription(alternativa);
#endif
}
