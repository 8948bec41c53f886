// SPDX-License-Identifier: MIT
#include "GraficoJson.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "Disposicao.h"
#include "Json.h"
#include "LeituraDaTentativa.h"
#include "Percurso.h"

namespace {

// A JSON string of `texto`, through the program's one JSON escaper.
std::string CitarEmJson(const std::string& texto)
{
    return TextoJson(texto);
}

// A coordinate in the picture's pixels, to a hundredth: finer than any screen shows.
std::string Coordenada(double valor)
{
    // JSON has no form for NaN or infinity, and printing one would make the whole text unreadable
    // to a parser.
    if (!std::isfinite(valor))
        return "0";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", valor);
    std::string s = texto;
    // The decimal point stops this loop, so "100.00" becomes "100." and then "100", never "1";
    // "12.50" becomes "12.5".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

std::string Caixa(const TCaixa& c)
{
    return "[" + Coordenada(c.x) + "," + Coordenada(c.y) + "," + Coordenada(c.largura) + "," + Coordenada(c.altura) +
           "]";
}

// The list is flat, x and y in turn: the points (1, 2) and (3.5, 4) give [1,2,3.5,4], and no
// points give [].
std::string Pontos(const std::vector<TPonto>& pontos)
{
    std::string j = "[";
    for (std::size_t i = 0; i < pontos.size(); ++i)
        j += (i == 0 ? "" : ",") + Coordenada(pontos[i].x) + "," + Coordenada(pontos[i].y);
    return j + "]";
}

// Brings its own leading comma, so it must follow another field; without a clip it adds nothing at
// all.
std::string Recorte(const std::optional<TCaixa>& recorte)
{
    return recorte ? ",\"recorte\":" + Caixa(*recorte) : "";
}

// Each overload of Marca writes one kind of mark, told apart by "tipo". Optional fields are left
// out when unset, so a reader must take a missing "tracejada" as false.
std::string Marca(const TLinhaDoDesenho& l)
{
    return "{\"tipo\":\"linha\",\"pontos\":" + Pontos(l.pontos) + ",\"cor\":\"" + l.cor.Hex() +
           "\",\"espessura\":" + Coordenada(l.espessura) + (l.tracejada ? ",\"tracejada\":true" : "") +
           Recorte(l.recorte) + "}";
}

// Fill and border are independent: either, both or neither may be written.
std::string Marca(const TRetangulo& r)
{
    return "{\"tipo\":\"retangulo\",\"caixa\":" + Caixa(r.caixa) +
           (r.preenchimento ? ",\"preenchimento\":\"" + r.preenchimento->Hex() + "\"" : "") +
           (r.borda ? ",\"borda\":\"" + r.borda->Hex() + "\"" : "") + "}";
}

std::string Marca(const TTextoDoDesenho& t)
{
    // Indexed by the anchor's numeric value, so the order here must follow the enumeration's, and
    // a new anchor needs its word added.
    static const char* const kAncoras[] = {"inicio", "meio", "fim"};
    return "{\"tipo\":\"texto\",\"texto\":" + CitarEmJson(t.texto) +
           (t.inteiro.empty() ? "" : ",\"inteiro\":" + CitarEmJson(t.inteiro)) + ",\"caixa\":" + Caixa(t.caixa) +
           ",\"tamanho\":" + Coordenada(t.tamanho) + (t.negrito ? ",\"negrito\":true" : "") + ",\"ancora\":\"" +
           kAncoras[static_cast<int>(t.ancora)] + "\",\"cor\":\"" + t.cor.Hex() + "\"" +
           (t.vertical ? ",\"vertical\":true" : "") + "}";
}

std::string Marca(const TPontosDoDesenho& p)
{
    return std::string("{\"tipo\":\"pontos\",\"pontos\":") + Pontos(p.pontos) + ",\"cor\":\"" + p.cor.Hex() +
           "\",\"forma\":\"" + (p.forma == TFormaDaMarca::Circulo ? "circulo" : "triangulo") +
           "\",\"tamanho\":" + Coordenada(p.tamanho) + Recorte(p.recorte) + "}";
}

// Seventeen significant digits bring every finite double back exactly, at the price of texts such
// as 0.10000000000000001 for 0.1. The longest takes 24 characters, within the buffer. The values
// must be finite, as nothing here replaces NaN.
std::string Numeros(const std::vector<double>& valores)
{
    std::string j = "[";
    for (std::size_t i = 0; i < valores.size(); ++i) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.17g", valores[i]);
        j += (i == 0 ? "" : ",") + std::string(texto);
    }
    return j + "]";
}

// The area is rounded like other coordinates, while the axis limits and tick values keep full
// precision through Numeros.
std::string Painel(const TPainelDisposto& p)
{
    return "{\"titulo\":" + CitarEmJson(p.titulo) + ",\"area\":" + Caixa(p.area) +
           ",\"x\":" + Numeros({p.xDe, p.xAte}) + ",\"y\":" + Numeros({p.yDe, p.yAte}) +
           ",\"marcasX\":" + Numeros(p.marcasX) + ",\"marcasY\":" + Numeros(p.marcasY) + "}";
}

} // namespace

// Does not check the size itself; Grafico does so before calling it.
TDesenho DesenhoDaPagina(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas)
{
    return DisporGrafico(dados, Percorrer(dados), medidas, TIdioma::Portugues, MedidaDeTabela);
}

namespace {

// The picture's object, its closing brace left for `extras`.
std::string Grafico(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas)
{
    // Narrower, the legends would leave the plot areas no width; the test is written so that NaN fails.
    if (!(medidas.largura >= 480 && medidas.largura <= 10000 && medidas.altura >= 300 && medidas.altura <= 10000))
        throw std::invalid_argument("The picture's size must be from 480 by 300 to 10000 by 10000 pixels");
    // Laid out only once the size has passed, so a refused size costs no layout.
    const TDesenho d = DesenhoDaPagina(dados, medidas);
    std::ostringstream j;
    // The description stands under the picture, where its title is not seen: it says it first.
    const std::string descricao = dados.tentativas.empty() ? d.descricao : d.titulo + ". " + d.descricao;
    j << "{\"titulo\":" << CitarEmJson(d.titulo) << ",\"descricao\":" << CitarEmJson(descricao)
      << ",\"cenario\":" << dados.cenarios << ",\"buscas\":" << dados.tentativas.NumeroDeBuscas()
      << ",\"largura\":" << Coordenada(d.largura) << ",\"altura\":" << Coordenada(d.altura) << ",\"paineis\":[";
    for (std::size_t i = 0; i < d.paineis.size(); ++i)
        j << (i == 0 ? "" : ",") << Painel(d.paineis[i]);
    j << "],\"marcas\":[";
    // The marks keep the layout's order, which decides what covers what if they are drawn in turn.
    for (std::size_t i = 0; i < d.marcas.size(); ++i) {
        j << (i == 0 ? "" : ",");
        // The overload is chosen by the type held, so a mark type that no Marca accepts fails to
        // compile.
        std::visit([&](const auto& m) { j << Marca(m); }, d.marcas[i]);
    }
    j << "]";
    return j.str();
}

// Writes null for no number, keeping it distinct from 0, which is a value of its own.
std::string NumeroOuNulo(std::optional<std::uint64_t> n)
{
    return n ? std::to_string(*n) : "null";
}

} // namespace

// Adds just the brace that Grafico leaves off. A size out of range throws std::invalid_argument
// from there, before any text is made.
std::string GraficoComoJson(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas)
{
    return Grafico(dados, medidas) + "}";
}

// Draws only what the view currently shows, then appends its own fields to the still open object;
// each must start with a comma, and the last closes the brace.
std::string BuscaComoJson(const TNavegacaoDaBusca& vista, const TMedidasDoGrafico& medidas)
{
    return Grafico(vista.Mostrados(), medidas) +
           ",\"nome\":" + CitarEmJson(Dizer(TIdioma::Portugues, frase::leitura::kNomeDaImagem)) +
           ",\"ampliacao\":" + CitarEmJson(vista.Ampliacao(TIdioma::Portugues)) +
           ",\"ampliada\":" + NumeroOuNulo(vista.BuscaAmpliada()) + "}";
}

// With no trial chosen, "tentativa" and "x" are both null, and the position is not computed. The
// size should be the one the picture was drawn with, or "x" would not line up with it. The caller
// decides "mudou"; it is passed through unchanged.
std::string LeituraComoJson(const TNavegacaoDaBusca& vista, const TMedidasDoGrafico& medidas, bool mudou)
{
    const std::optional<std::size_t> t = vista.Tentativa();
    return "{\"tentativa\":" + NumeroOuNulo(t) +
           ",\"x\":" + (t ? Coordenada(MeioDaTentativa(*t, vista.Tentativas(), medidas)) : std::string("null")) +
           ",\"texto\":" + CitarEmJson(vista.Leitura(TIdioma::Portugues)) + ",\"mudou\":" + (mudou ? "true" : "false") +
           "}";
}
