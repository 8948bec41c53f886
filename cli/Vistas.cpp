// SPDX-License-Identifier: MIT
#include "Vistas.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Tabela.h"

namespace {

// Turns the snapshot of one action, and a search's summary where there is one, into text for each
// output format, and writes those texts in sequence. The free functions build a whole string from
// their arguments and keep no state. TVistas picks among them and remembers only whether a view
// has been written, which decides the separators and how a JSON array closes. It expects Comecar
// once, then Escrever for each action, then Terminar once; Fechamento can be asked at any point
// between.
const char* NomeDaAcao(TAcao acao)
{
    return acao == TAcao::Cenario ? "scenario" : "search";
}

// Columns on a terminal: one per character, however many bytes UTF-8 gives it.
std::size_t Largura(std::string_view texto)
{
    // A UTF-8 continuation byte has 10 as its top two bits, so only the bytes that start a
    // character are counted: "N°" takes three bytes and gives 2.
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text broken into lines of at most `largura` columns, only where `separador` stands (" ", or
// ", " to keep a list's items whole; a comma stays at the end of its line). A piece wider than
// that stands alone on its line.
std::vector<std::string> Quebrar(std::string_view texto, std::size_t largura, std::string_view separador = " ")
{
    // The separator without its trailing blanks: ", " leaves ",", while for " " the search finds
    // nothing and npos + 1 wraps to 0, leaving an empty text.
    const std::string_view fimDoPedaco = separador.substr(0, separador.find_last_not_of(' ') + 1);
    // Starting with one empty line means that even an empty text gives back a line.
    std::vector<std::string> linhas{""};
    while (!texto.empty()) {
        const std::size_t fim = texto.find(separador);
        std::string pedaco(texto.substr(0, fim));
        if (fim == std::string_view::npos) {
            texto = {};
        } else {
            // Put back before the width is measured, so a comma counts towards its line.
            pedaco += fimDoPedaco;
            texto.remove_prefix(fim + separador.size());
        }
        // Fetched again on each turn, since the push_back below may move the lines. With a width
        // of 24, "N° de artista com estilo" fills a line exactly and "diferente da casa" goes to
        // the next.
        std::string& linha = linhas.back();
        if (linha.empty())
            linha = pedaco;
        else if (Largura(linha) + 1 + Largura(pedaco) <= largura)
            linha.append(" ").append(pedaco);
        else
            linhas.push_back(pedaco);
    }
    return linhas;
}

// A terminal's width: the table view, its header and its summary fit in it.
constexpr std::size_t kLarguraDoTerminal = 80;
// A column's header wider than this is wrapped onto more lines, so that the six houses' table
// fits the terminal ("N° de artista com estilo diferente da casa" is 42 columns alone).
constexpr std::size_t kLarguraDoCabecalho = 24;

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// a"b becomes "a""b".
std::string CampoCsv(std::string_view texto)
{
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(texto);
    std::string campo = "\"";
    for (char c : texto)
        campo += c == '"' ? std::string("\"\"") : std::string(1, c);
    return campo + "\"";
}

std::string TextoJson(std::string_view texto)
{
    std::string j = "\"";
    for (char c : texto) {
        switch (c) {
        case '"':
            j += "\\\"";
            break;
        case '\\':
            j += "\\\\";
            break;
        case '\n':
            j += "\\n";
            break;
        default:
            // The cast matters where char is signed: bytes of a UTF-8 character would be negative
            // there, pass for control characters and be escaped one by one.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                j += escape;
            } else {
                j += c;
            }
        }
    }
    return j + "\"";
}

// The digits are significant ones, not decimals, and trailing zeros are dropped: with 9 digits,
// 0.5 stays "0.5" and 1234567890 becomes "1.23456789e+09".
std::string Numero(long double valor, int digitos)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*Lg", digitos, valor);
    return texto;
}

// A text built up piece by piece. A stream keeps a failure to grow (out of memory) to itself and
// gives back what it had; this one throws it, so that a view is written whole or not at all.
struct TTexto : std::ostringstream {
    // With badbit set to throw, an exception raised in the buffer during an insertion comes out as
    // itself, so a std::bad_alloc can still be caught as one.
    TTexto() { exceptions(std::ios::badbit); }
};

} // namespace

// ComoTabela relies on this shape: it removes the final newline and breaks the line at ", ", so a
// figure and its label stay together.
std::string ResumoDaBusca(const TResumoDaBusca& r)
{
    TTexto s;
    s << "search " << r.busca << " of scenario " << r.cenario << ": " << r.tentativas << " trials, " << r.mantidasIguais
      << " kept at equal cost, " << r.mantidasMaiores << " kept at higher cost, " << r.desfeitas << " undone, "
      << r.melhoras << " new bests, " << r.sorteios << " draws\n";
    return s.str();
}

std::string ComoTabela(const TFoto& foto, const TResumoDaBusca* resumo)
{
    // The header's cells, each wrapped onto as many lines as it needs, then the houses' rows.
    std::array<std::vector<std::string>, 5> cabecalho;
    std::size_t linhasDoCabecalho = 1;
    for (std::size_t c = 0; c < 5; ++c) {
        cabecalho[c] = Quebrar(kCabecalhoDaTabela.Colunas()[c], kLarguraDoCabecalho);
        linhasDoCabecalho = std::max(linhasDoCabecalho, cabecalho[c].size());
    }
    // Header cells with fewer lines leave empty strings beneath them, so their text stands at the
    // top.
    std::vector<std::array<std::string, 5>> linhas(linhasDoCabecalho);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t l = 0; l < cabecalho[c].size(); ++l)
            linhas[l][c] = cabecalho[c][l];
    for (const TLinhaDaTabela& casa : foto.linhas) {
        const auto colunas = casa.Colunas();
        linhas.push_back({std::string(colunas[0]), std::string(colunas[1]), std::string(colunas[2]),
                          std::string(colunas[3]), std::string(colunas[4])});
    }
    // Widths need every row, header lines included, so nothing is written until all the cells are
    // gathered.
    std::array<std::size_t, 5> larguras{};
    for (const auto& linha : linhas)
        for (std::size_t c = 0; c < 5; ++c)
            larguras[c] = std::max(larguras[c], Largura(linha[c]));

    TTexto s;
    s << "scenario " << foto.cenario << ", after " << NomeDaAcao(foto.acao);
    if (foto.acao == TAcao::Busca)
        s << " " << foto.busca;
    s << ": total " << foto.total << "\n";
    for (const auto& linha : linhas) {
        std::string texto;
        // Padding is worked out in columns, as a stream's own width would count bytes. It cannot
        // go below zero, because larguras holds each column's maximum; the 2 is the gap between
        // columns.
        for (std::size_t c = 0; c < 5; ++c) {
            texto += linha[c];
            if (c + 1 < 5)
                texto += std::string(larguras[c] - Largura(linha[c]) + 2, ' ');
        }
        // A header's short column leaves blanks at the end of its line.
        texto.erase(texto.find_last_not_of(' ') + 1);
        s << texto << "\n";
    }
    if (resumo != nullptr) {
        // Wrapped to the terminal, its further lines indented.
        std::string resumoEmLinha = ResumoDaBusca(*resumo);
        resumoEmLinha.pop_back();
        // Two columns are held back for the indent of the further lines: 78 + 2 = 80.
        const std::vector<std::string> partes = Quebrar(resumoEmLinha, kLarguraDoTerminal - 2, ", ");
        for (std::size_t i = 0; i < partes.size(); ++i)
            s << (i == 0 ? "" : "  ") << partes[i] << "\n";
    }
    return s.str();
}

std::string CabecalhoCsv(bool comResumos)
{
    // The names must keep the order in which ComoCsv writes its fields: five from the snapshot,
    // five from the house's row, then the six figures of the summary.
    std::string cabecalho = "step,action,scenario,search,total,casa,nome,diferentes,noites,objetivo";
    if (comResumos)
        cabecalho += ",trials,kept_equal,kept_higher,undone,new_bests,draws";
    return cabecalho + "\n";
}

std::string ComoCsv(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos)
{
    TTexto s;
    for (const auto& linha : foto.linhas) {
        s << foto.passo << ',' << NomeDaAcao(foto.acao) << ',' << foto.cenario << ',' << foto.busca << ','
          << foto.total;
        for (const std::string_view campo : linha.Colunas())
            s << ',' << CampoCsv(campo);
        // The columns depend on the run's option, not on this action. A scenario's row has no
        // summary and gets six empty fields, so it keeps the header's 16 columns.
        if (comResumos) {
            if (resumo != nullptr)
                s << ',' << resumo->tentativas << ',' << resumo->mantidasIguais << ',' << resumo->mantidasMaiores << ','
                  << resumo->desfeitas << ',' << resumo->melhoras << ',' << resumo->sorteios;
            else
                s << ",,,,,,";
        }
        s << '\n';
    }
    return s.str();
}

// Ends without a newline, as the caller adds what its format needs between objects. Without a
// summary the "stats" key is left out, not written as null.
std::string ComoJson(const TFoto& foto, const TResumoDaBusca* resumo)
{
    TTexto s;
    s << "{\"step\": " << foto.passo << ", \"action\": \"" << NomeDaAcao(foto.acao)
      << "\", \"scenario\": " << foto.cenario << ", \"search\": " << foto.busca << ", \"total\": " << foto.total
      << ", \"houses\": [";
    for (std::size_t i = 0; i < foto.linhas.size(); ++i) {
        const auto& l = foto.linhas[i];
        s << (i == 0 ? "" : ", ") << "{\"casa\": " << TextoJson(l.casa) << ", \"nome\": " << TextoJson(l.nome)
          << ", \"diferentes\": " << l.diferentes << ", \"noites\": " << l.noites << ", \"objetivo\": " << l.objetivo
          << "}";
    }
    s << "]";
    if (resumo != nullptr)
        s << ", \"stats\": {\"trials\": " << resumo->tentativas << ", \"kept_equal\": " << resumo->mantidasIguais
          << ", \"kept_higher\": " << resumo->mantidasMaiores << ", \"undone\": " << resumo->desfeitas
          << ", \"new_bests\": " << resumo->melhoras << ", \"draws\": " << resumo->sorteios << "}";
    s << "}";
    return s.str();
}

std::string CabecalhoDoRastro()
{
    // Sixteen names, in the order ComoRastro writes its fields.
    return "scenario,search,level,temperature,a,b,nA,nB,previous_cost,new_cost,r,x,y,outcome,new_best,best_cost\n";
}

std::string ComoRastro(const TLinhaDeRastro& linha)
{
    const TTentativa& t = linha.tentativa;
    TTexto s;
    s << linha.cenario << ',' << linha.busca << ',' << t.nivel << ',' << Numero(t.temperatura, 9) << ',' << t.a << ','
      << t.b << ',' << t.nA << ',' << t.nB << ',' << t.custoAnterior << ',' << t.custoNovo << ',';
    // When no fraction was drawn, r, x and y stay empty: the comma already written, these two and
    // the one that follows enclose three empty fields.
    if (t.sorteouFracao)
        s << t.r << ',' << Numero(t.x, 10) << ',' << Numero(t.y, 19);
    else
        s << ",,";
    s << ',' << (t.mantida ? "kept" : "undone") << ',' << (t.novoMelhor ? "yes" : "no") << ',' << t.melhorCusto << '\n';
    return s.str();
}

// Keeps a reference to the writer, which must outlive this object; nothing is written until
// Comecar.
TVistas::TVistas(TEscritor& saida, TFormato formato, bool comResumos)
    : saida_(saida), formato_(formato), comResumos_(comResumos)
{
}

void TVistas::Comecar()
{
    if (formato_ == TFormato::Csv)
        saida_.Escrever(CabecalhoCsv(comResumos_));
    // No newline here: the first view brings its own, and a run with no views closes as "[]".
    if (formato_ == TFormato::Json)
        saida_.Escrever("[");
    saida_.Descarregar();
}

void TVistas::Escrever(const TFoto& foto, const TResumoDaBusca* resumo)
{
    switch (formato_) {
    case TFormato::Tabela:
        saida_.Escrever((primeira_ ? "" : "\n") + ComoTabela(foto, resumo));
        break;
    case TFormato::Csv:
        saida_.Escrever(ComoCsv(foto, resumo, comResumos_));
        break;
    case TFormato::Json:
        // The comma goes before an object, not after it, so the array can be closed after any view
        // without a stray comma.
        saida_.Escrever((primeira_ ? "\n  " : ",\n  ") + ComoJson(foto, resumo));
        break;
    case TFormato::JsonLines:
        saida_.Escrever(ComoJson(foto, resumo) + "\n");
        break;
    case TFormato::Nenhum:
        break;
    }
    // Changed only once the view's text has been built and handed over: if building it throws,
    // Fechamento still fits what was written before.
    primeira_ = false;
    saida_.Descarregar();
}

// The views returned point to string literals, so they stay valid and closing needs no memory for
// them. Formats other than the JSON array are complete after each view and need nothing more.
std::string_view TVistas::Fechamento() const
{
    if (formato_ != TFormato::Json)
        return "";
    return primeira_ ? "]\n" : "\n]\n";
}

// A second call would write the closing bracket again, so each way out of a run must come here
// just once.
void TVistas::Terminar()
{
    saida_.Escrever(Fechamento());
    saida_.Descarregar();
}
