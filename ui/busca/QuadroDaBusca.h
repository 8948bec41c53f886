// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "Catalogo.h"
#include "DadosDoGrafico.h"
#include "Desenho.h"
#include "Percurso.h"

class QPainter;

// The picture, drawn by Qt at the widget's own size and the screen's resolution. The mouse (or
// Left, Right, Home and End) picks one trial, whose figures it reports; Return or a double click
// zooms into that trial's search, Backspace or another double click back out to the whole run.
// A run that grows is shown whole again: the picture follows the run, not an old zoom.
class TQuadroDaBusca : public QWidget {
    Q_OBJECT

public:
    explicit TQuadroDaBusca(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {960, 680}; }
    // Small enough that the window fits the room between the results window's button and its
    // total on an 800 x 600 screen at twice the scale (400 x 300): the cost alone, its legend in
    // the description.
    QSize minimumSizeHint() const override { return {360, 150}; }

    // The run drawn, whole; the data stay the caller's. Called again when the run has grown and
    // when the window opens again.
    void Definir(const TDadosDoGrafico* dados);
    // What the picture shows now: the whole run, or the one search zoomed into.
    const TDadosDoGrafico& Mostrados() const;
    // The layout of what is shown, and of the whole run, zoomed in or not.
    const TPercurso& Percurso() const { return percursoAmpliado_ ? *percursoAmpliado_ : corrida_; }
    const TPercurso& PercursoDaCorrida() const { return corrida_; }
    // The trial picked, counted among the shown ones; none until one is.
    std::optional<std::size_t> Tentativa() const { return tentativa_; }
    void Selecionar(std::size_t tentativa);
    // The picked trial's figures, in words: the page's readout, in the picture's language.
    QString Figuras() const;
    // What the picture shows, in words, for a screen reader: the layout's own description, at
    // the widget's size.
    QString Descricao() const;
    // The language the picture speaks (the windows draw it in Portuguese).
    static TIdioma Idioma();
    // What is shown laid out at the widget's size, kept until the data or the size change: the
    // painting and the description share it.
    const TDesenho& Desenho() const;
    // Zooms into the search of the picked trial, or back to the whole run.
    void Ampliar();
    void Reduzir();
    bool Ampliado() const { return ampliada_.has_value(); }
    // The search zoomed into, numbered within its scenario.
    std::optional<std::uint64_t> BuscaAmpliada() const;
    // The trial under an x of the widget, if any.
    std::optional<std::size_t> TentativaEm(double x) const;
    // The x of a trial's middle.
    double XDe(std::size_t tentativa) const;
    // Draws what the widget shows, at its size, in the windows' language, onto any painter.
    void Desenhar(QPainter& pintor) const;

signals:
    void FigurasMudaram(const QString& figuras);
    // A trial was picked by the mouse, a key or the caller: its figures are worth saying.
    void TentativaEscolhida(const QString& figuras);
    // The picture went from the whole run to one search, or back.
    void AmpliacaoMudou();
    // What is shown or the widget's size changed: the description may say something else.
    void DescricaoMudou();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Mudou();

    const TDadosDoGrafico* dados_ = nullptr;
    std::optional<TDadosDoGrafico> ampliada_; // the one search zoomed into
    // The whole run's layout, and the run it was walked from: a grown run is taken on from it,
    // zoomed in or not.
    TPercurso corrida_;
    const TDadosDoGrafico* percorridos_ = nullptr;
    std::optional<TPercurso> percursoAmpliado_; // the zoomed search's, while zoomed
    std::optional<std::size_t> tentativa_;
    // The drawing at the widget's size in the screen's pixels, kept until the data, the size or
    // the screen's scale change.
    QPixmap desenho_;
    mutable std::optional<TDesenho> disposto_;
    mutable QSize tamanhoDisposto_;
    QSize tamanhoDoDesenho_;
};
