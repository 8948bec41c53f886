// SPDX-License-Identifier: MIT
// The tools both laboratory pictures are laid out with: a sheet of marks that places texts by
// their measured width, the axes' round ticks, text flowed or cut to a width.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MarcasDoLaboratorio.h"
#include "TextosDoLaboratorio.h"

namespace plano_do_laboratorio {

inline constexpr TCorDaMarca kTinta{33, 33, 33, 255};
inline constexpr TCorDaMarca kCinzento{150, 150, 150, 255};
inline constexpr TCorDaMarca kGrade{228, 228, 228, 255};
inline constexpr TCorDaMarca kAzul{31, 90, 180, 255};
inline constexpr TCorDaMarca kVermelho{200, 40, 40, 255};
inline constexpr TCorDaMarca kVerde{20, 130, 60, 255};
inline constexpr TCorDaMarca kLaranja{210, 120, 20, 255};
// The rows' colours, told apart also by readers who do not see red from green.
TCorDaMarca CorDaLinha(std::size_t i);

class TPlano {
public:
    TPlano(double largura, double altura, double tamanho, const TMedidaDeTexto& medida);
    double Tamanho() const { return tamanho_; }
    double AlturaDaLinha(double tamanho) const { return tamanho * (kAscendente + kDescendente) + tamanho * 0.3; }
    double Largura(const std::string& texto, double tamanho, bool negrito = false) const
    {
        return medida_.Largura(texto, tamanho, negrito);
    }
    // The text cut at a word's or character's end, with an ellipsis, so that it fits `largura`.
    std::string Cortar(const std::string& texto, double largura, double tamanho, bool negrito = false) const;
    // The text broken into lines of at most `largura`.
    std::vector<std::string> Quebrar(const std::string& texto, double largura, double tamanho) const;

    void Texto(double x, double y, std::string texto, double tamanho, TAncoraDoTexto ancora, TCorDaMarca cor,
               bool negrito = false);
    // Lines of text from `topo` down, at `x`; returns the y below them.
    double Paragrafo(double x, double topo, double largura, const std::string& texto, double tamanho, TCorDaMarca cor);
    void Traco(std::vector<TPontoDaMarca> pontos, TCorDaMarca cor, double espessura = 1, bool tracejado = false);
    void Retangulo(double x, double y, double largura, double altura, TCorDaMarca preenchimento,
                   TCorDaMarca contorno = {0, 0, 0, 0});

    // Items with a swatch of colour each, flowed over lines within [x, x + largura] from `topo`;
    // returns the y below them.
    struct TItem {
        std::string texto;
        TCorDaMarca cor;
        bool tracejado = false;
        bool amostra = true; // a swatch before the text
    };
    double Legenda(double x, double topo, double largura, const std::vector<TItem>& itens);

    void DefinirAltura(double altura) { marcas_.altura = altura; }
    TMarcasDoLaboratorio Entregar(std::string titulo, std::string alternativa);

private:
    double tamanho_;
    const TMedidaDeTexto& medida_;
    TMarcasDoLaboratorio marcas_;
};

// Round ticks over [menor, maior]: steps of 1, 2 or 5 times a power of ten, as many as fit
// `quantos`, never finer than `passoMinimo`.
struct TMarcacao {
    double menor = 0, maior = 1, passo = 1;
    std::vector<double> valores;
    int decimais = 0;
};
TMarcacao Marcar(double menor, double maior, std::int32_t quantos, double passoMinimo);
// The round ticks over [menor, maior] whose labels, `tamanho` pixels high, fit side by side in
// `largura` pixels with room between them.
TMarcacao MarcarAoLongo(double menor, double maior, double largura, double tamanho, double passoMinimo,
                        const TPlano& plano, const TTextosDoLaboratorio& textos);

} // namespace plano_do_laboratorio
