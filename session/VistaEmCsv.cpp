// SPDX-License-Identifier: MIT
#include "VistaEmCsv.h"

#include <cstdio>
#include <string_view>

#include "TextoEmPedacos.h"

namespace {

// Writes two kinds of CSV, a view with one row per house and a trace with one row per trial, each
// with its own header function. Header and row are built separately, so a column added, moved or
// removed in one must change in the other. CabecalhoCsv and ComoCsv must also get the same
// comResumos, or the rows will not match the header. House texts pass through CampoCsv; the other
// fields are numbers or fixed words and are written directly.
std::string CampoCsv(std::string_view texto)
{
    // Only a comma, a quote or a line break calls for quoting; inside, each quote is doubled, so
    // a"b becomes "a""b".
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(texto);
    std::string campo = "\"";
    for (char c : texto)
        campo += c == '"' ? std::string("\"\"") : std::string(1, c);
    return campo + "\"";
}

// `valor` to `digitos` significant digits, as the trace writes temperatures and draws.
std::string EmDigitos(long double valor, int digitos)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*Lg", digitos, valor);
    return texto;
}

} // namespace

std::string CabecalhoCsv(bool comResumos)
{
    std::string cabecalho = "step,action,scenario,search,total,casa,nome,diferentes,noites,objetivo";
    if (comResumos)
        cabecalho += ",trials,kept_equal,kept_higher,undone,new_bests,draws";
    return cabecalho + "\n";
}

std::string ComoCsv(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos)
{
    TTextoEmPedacos s;
    for (const auto& linha : foto.linhas) {
        s << foto.passo << ',' << NomeDaAcao(foto.acao) << ',' << foto.cenario << ',' << foto.busca << ','
          << foto.total;
        for (const std::string_view campo : linha.Colunas())
            s << ',' << CampoCsv(campo);
        if (comResumos) {
            // Without a summary the six figures are left empty: one comma for each, so the row
            // keeps the header's width.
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

std::string CabecalhoDoRastro()
{
    return "scenario,search,level,temperature,a,b,nA,nB,previous_cost,new_cost,r,x,y,outcome,new_best,best_cost\n";
}

std::string ComoRastro(const TLinhaDeRastro& linha)
{
    const TTentativa& t = linha.tentativa;
    TTextoEmPedacos s;
    s << linha.cenario << ',' << linha.busca << ',' << t.nivel << ',' << EmDigitos(t.temperatura, 9) << ',' << t.a
      << ',' << t.b << ',' << t.nA << ',' << t.nB << ',' << t.custoAnterior << ',' << t.custoNovo << ',';
    // r, x and y exist only for a trial that drew a fraction. Otherwise two commas part three
    // empty fields: the comma before r is already written, and the one after y opens the next
    // piece.
    if (t.sorteouFracao)
        s << t.r << ',' << EmDigitos(t.x, 10) << ',' << EmDigitos(t.y, 19);
    else
        s << ",,";
    s << ',' << (t.mantida ? "kept" : "undone") << ',' << (t.novoMelhor ? "yes" : "no") << ',' << t.melhorCusto << '\n';
    return s.str();
}
