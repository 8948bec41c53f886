// SPDX-License-Identifier: MIT
#include "PlanoDoLaboratorio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plano_do_laboratorio {

TCorDaMarca CorDaLinha(std::size_t i)
{
    // A palette safe for the commonest colour blindness.
    static constexpr std::array<TCorDaMarca, 8> kCores{{{0, 114, 178, 255},
                                                        {213, 94, 0, 255},
                                                        {0, 158, 115, 255},
                                                        {204, 121, 167, 255},
                                                        {86, 180, 233, 255},
                                                        {230, 159, 0, 255},
                                                        {90, 90, 90, 255},
                                                        {160, 130, 30, 255}}};
    // The index wraps round, so any row has a colour, but row 8 repeats that of row 0.
    return kCores[i % kCores.size()];
}

// The measure is kept by reference, so it must outlive the sheet.
TPlano::TPlano(double largura, double altura, double tamanho, const TMedidaDeTexto& medida)
    : tamanho_(tamanho), medida_(medida)
{
    marcas_.largura = largura;
    marcas_.altura = altura;
}

// Takes characters off the end one at a time, measuring again with the ellipsis after each. Where
// not even the ellipsis fits, the result is empty, and Texto then places no mark for it.
std::string TPlano::Cortar(const std::string& texto, double largura, double tamanho, bool negrito) const
{
    if (Largura(texto, tamanho, negrito) <= largura)
        return texto;
    static const std::string kReticencias = "\u2026";
    std::string s = texto;
    while (!s.empty()) {
        // Drop one whole UTF-8 character.
        std::size_t fim = s.size() - 1;
        // Bytes of the form 10xxxxxx continue a character, so this steps back to its first byte:
        // for "é" (C3 A9) it goes from A9 to C3, and both are erased.
        while (fim > 0 && (static_cast<unsigned char>(s[fim]) & 0xC0) == 0x80)
            --fim;
        s.erase(fim);
        // Spaces before the cut go too, so "ab c" becomes "ab…" and not "ab …".
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        if (Largura(s + kReticencias, tamanho, negrito) <= largura)
            return s + kReticencias;
    }
    return Largura(kReticencias, tamanho, negrito) <= largura ? kReticencias : std::string();
}

// Fills each line with as many words as fit before starting the next. An empty text gives no lines
// at all.
std::vector<std::string> TPlano::Quebrar(const std::string& texto, double largura, double tamanho) const
{
    std::vector<std::string> linhas;
    std::string linha;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t espaco = texto.find(' ', i);
        const std::string palavra = texto.substr(i, espaco == std::string::npos ? std::string::npos : espaco - i);
        i = espaco == std::string::npos ? texto.size() : espaco + 1;
        const std::string tentativa = linha.empty() ? palavra : linha + " " + palavra;
        // The first word of a line is taken whatever its width, so a word that is too wide gets
        // its own line and is cut below.
        if (linha.empty() || Largura(tentativa, tamanho) <= largura)
            linha = tentativa;
        else {
            linhas.push_back(linha);
            linha = palavra;
        }
    }
    if (!linha.empty())
        linhas.push_back(linha);
    for (std::string& l : linhas)
        l = Cortar(l, largura, tamanho); // a word wider than the whole line
    return linhas;
}

// The y is the baseline, which callers holding a line's top reach by adding kAscendente times the
// size.
void TPlano::Texto(double x, double y, std::string texto, double tamanho, TAncoraDoTexto ancora, TCorDaMarca cor,
                   bool negrito)
{
    if (texto.empty())
        return;
    marcas_.textos.push_back({x, y, std::move(texto), tamanho, ancora, cor, negrito});
}

double TPlano::Paragrafo(double x, double topo, double largura, const std::string& texto, double tamanho,
                         TCorDaMarca cor)
{
    // An empty text writes nothing and hands back `topo` unchanged, so what follows takes up no
    // gap.
    for (std::string& linha : Quebrar(texto, largura, tamanho)) {
        Texto(x, topo + kAscendente * tamanho, std::move(linha), tamanho, TAncoraDoTexto::Inicio, cor);
        topo += AlturaDaLinha(tamanho);
    }
    return topo;
}

void TPlano::Traco(std::vector<TPontoDaMarca> pontos, TCorDaMarca cor, double espessura, bool tracejado)
{
    // One point makes no line, so shorter lists are dropped here and callers need not check.
    if (pontos.size() >= 2)
        marcas_.tracos.push_back({std::move(pontos), cor, espessura, tracejado});
}

void TPlano::Retangulo(double x, double y, double largura, double altura, TCorDaMarca preenchimento,
                       TCorDaMarca contorno)
{
    marcas_.retangulos.push_back({x, y, largura, altura, preenchimento, contorno});
}

// Places items left to right and starts a new line when one would pass the right edge. At size 10
// a swatch takes 15 and its gap 4, with 12 between items: in a width of 100, two items with texts
// 30 wide need 49 each, the second would run from 61 to 110, and so it moves down.
double TPlano::Legenda(double x, double topo, double largura, const std::vector<TItem>& itens)
{
    const double t = tamanho_;
    const double amostra = 1.5 * t, folga = 0.4 * t, entre = 1.2 * t;
    double cx = x;
    for (const TItem& item : itens) {
        const double antes = item.amostra ? amostra + folga : 0;
        std::string texto = Cortar(item.texto, largura - antes, t);
        const double w = antes + Largura(texto, t);
        // The first item of a line never wraps, as a new line would give it no more room; the cut
        // above has already fitted it to the width.
        if (cx > x && cx + w > x + largura) {
            cx = x;
            topo += AlturaDaLinha(t);
        }
        const double base = topo + kAscendente * t;
        if (item.amostra)
            Traco({{cx, base - 0.35 * t}, {cx + amostra, base - 0.35 * t}}, item.cor, 3, item.tracejado);
        // Without a swatch the text itself carries the item's colour.
        Texto(cx + antes, base, std::move(texto), t, TAncoraDoTexto::Inicio, item.amostra ? kTinta : item.cor);
        cx += w + entre;
    }
    return topo + AlturaDaLinha(t);
}

// Moves the marks out of the sheet, so this is the last call made on it.
TMarcasDoLaboratorio TPlano::Entregar(std::string titulo, std::string alternativa)
{
    marcas_.titulo = std::move(titulo);
    marcas_.alternativa = std::move(alternativa);
    return std::move(marcas_);
}

// Divides the range into about `quantos` steps, rounds the step up to a round one, then moves both
// ends outward onto multiples of it. For 0 to 47 in 5 steps the raw step is 9.4, which becomes 10,
// and the ticks run from 0 to 50. Moving the ends can add a step beyond `quantos`.
TMarcacao Marcar(double menor, double maior, std::int32_t quantos, double passoMinimo)
{
    TMarcacao m;
    // An empty or reversed range is widened, so that the step below is above zero: 5 to 5 with a
    // least step of 0 becomes 5 to 6.
    if (!(maior > menor))
        maior = menor + std::max(passoMinimo, 1.0);
    quantos = std::max(quantos, 1);
    const double bruto = std::max((maior - menor) / quantos, passoMinimo);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double passo = potencia * 10;
    // The slack keeps a raw step a hair above a round one, through floating-point error, from
    // jumping to the next.
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (potencia * f >= bruto * (1 - 1e-9)) {
            passo = potencia * f;
            break;
        }
    m.passo = passo;
    // In floating point 0.3 / 0.1 comes just below 3, and without the slack the axis would start a
    // whole step too low.
    m.menor = std::floor(menor / passo + 1e-9) * passo;
    m.maior = std::ceil(maior / passo - 1e-9) * passo;
    // A range within the slack of one tick rounds to that tick at both ends; one step more keeps
    // the axis from having no length.
    if (m.maior <= m.menor)
        m.maior = m.menor + passo;
    // Adding the step repeatedly gathers error, so the limit has some slack, lest the last tick be
    // lost, and each value is rounded back to a multiple of the step.
    for (double v = m.menor; v <= m.maior + passo * 1e-6; v += passo)
        m.valores.push_back(std::round(v / passo) * passo);
    // Just enough decimals to tell the ticks apart: a step of 0.05 gives 2, one of 0.1 gives 1.
    m.decimais = passo >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(passo) - 1e-9));
    return m;
}

TMarcacao MarcarAoLongo(double menor, double maior, double largura, double tamanho, double passoMinimo,
                        const TPlano& plano, const TTextosDoLaboratorio& textos)
{
    // Starts with the finest ticks and thins them until the widest label fits, so the first
    // success has the most ticks of those tried.
    for (std::int32_t quantos = 10; quantos > 1; --quantos) {
        TMarcacao m = Marcar(menor, maior, quantos, passoMinimo);
        double maisLargo = 0;
        for (double v : m.valores)
            maisLargo = std::max(maisLargo, plano.Largura(EscreverNumero(v, m.decimais, textos), tamanho));
        const double espaco = largura / double(std::max<std::size_t>(m.valores.size() - 1, 1));
        // Each label centred on its tick; the two ends' halves must stay inside too.
        if (maisLargo + tamanho <= espaco)
            return m;
    }
    // When no finer division fits, only the two round ends are labelled, without measuring them.
    TMarcacao m = Marcar(menor, maior, 1, passoMinimo);
    m.valores = {m.menor, m.maior};
    return m;
}

} // namespace plano_do_laboratorio
