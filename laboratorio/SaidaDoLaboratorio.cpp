// SPDX-License-Identifier: MIT
#include "SaidaDoLaboratorio.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "Json.h"
#include "ResumoDaLinha.h"

namespace {

// Writes a finished comparison as one string, in the format that the request names.
// EscreverComparacao picks the writer; the table and the JSON pass each row through Resumir and
// write its means with MediaComDuasCasas, while the CSV writes the runs as they are. The request
// supplies what the rows lack: the instance's description and the rule. A run's seed is not stored
// either: it is the run's place in its row, so the order of the runs must be kept.
std::string Instancia(const TPedidoDoLaboratorio& p)
{
    const TDescricaoDaInstancia& d = p.instancia;
    return d.Nome + " (" + std::to_string(d.Casas) + " houses, " + std::to_string(d.Noites) + " nights, " +
           std::to_string(d.Artistas) + " artists, " + std::to_string(d.Estilos) + " styles, seed " +
           std::to_string(d.Semente) + ")";
}

std::string OQueEOOtimo(const TOtimo& otimo)
{
    return otimo.Exato ? "exact optimum" : "lower bound (no exact method for this rule; the optimum may lie above)";
}

// Needs at least one row with at least one run, as the heading reads the first of each. Its
// starting cost, least penalty and kind of optimum are those of that first row.
std::string Tabela(const TComparacao& c, const TPedidoDoLaboratorio& p)
{
    const TLinhaDaComparacao& primeira = c.linhas.front();
    std::string s = "Instance: " + Instancia(p) + "\nRule: " + std::string(NomeDaRegra(p.regra)) + "\nStart: cost " +
                    std::to_string(primeira.corridas.front().CustoInicial) + "; least penalty " +
                    std::to_string(primeira.otimo.Penalidade) + ", " + OQueEOOtimo(primeira.otimo) + "\n\n";
    // The count is unsigned and must be at least 1: 10 seeds are written as "0 to 9".
    s += "Each row is one kind of run on one schedule over seeds 0 to " + std::to_string(p.sementes - 1) +
         ": the best, mean and worst\nof the runs' best costs, how many reached the " +
         (primeira.otimo.Exato ? "optimum" : "bound") + ", and the worse exchanges kept per run.\n";
    // snprintf cuts a line that is too long for this buffer instead of writing past it.
    char linha[512];
    // The widths match those of the rows below, so a column changes in both places. The schedule
    // comes last because its length varies and nothing has to line up after it.
    std::snprintf(linha, sizeof linha, "%-12s %10s %8s %8s %10s %8s %8s %8s %10s  %s\n", "run", "trials", "optimum",
                  "best", "mean", "worst", "reached", "of", "worse/run", "schedule");
    s += linha;
    for (const TLinhaDaComparacao& l : c.linhas) {
        const TResumoDaLinha r = Resumir(l);
        const auto n = static_cast<std::int64_t>(l.corridas.size());
        // The strings made inside this call live until it ends, so their c_str() pointers hold
        // while snprintf reads them.
        std::snprintf(linha, sizeof linha, "%-12s %10lld %8d %8d %10s %8d %8lld %8lld %10s  %s\n",
                      std::string(NomeDoTipo(l.tipo)).c_str(), static_cast<long long>(l.tentativas), l.otimo.Custo,
                      r.melhor, MediaComDuasCasas(r.somaDosMelhores, n).c_str(), r.pior,
                      static_cast<long long>(r.noOtimo), static_cast<long long>(n),
                      MediaComDuasCasas(r.somaDasPiores, n).c_str(), EscreverEsquema(l.esquema).c_str());
        s += linha;
    }
    s += "\nThe mean best cost after each tenth of the trials shows how fast each row gets there:\n";
    for (const TLinhaDaComparacao& l : c.linhas) {
        // Summed up again, as the first loop keeps nothing of its summaries.
        const TResumoDaLinha r = Resumir(l);
        s += std::string(NomeDoTipo(l.tipo)) + " " + EscreverEsquema(l.esquema) + ":";
        for (std::int64_t soma : r.somaNosMarcos)
            s += " " + MediaComDuasCasas(soma, static_cast<std::int64_t>(l.corridas.size()));
        s += "\n";
    }
    return s;
}

// One line for each run. The row's own figures, the instance and the rule repeat on every line, so
// a line can be read, sorted or filtered alone.
std::string Csv(const TComparacao& c, const TPedidoDoLaboratorio& p)
{
    // These names follow the order of the fields joined below; a column added or moved here must
    // be added or moved there.
    std::string s = "run,schedule,seed,trials,start_cost,final_cost,best_cost,best_trial,worse_kept,optimum,"
                    "optimum_exact,instance,rule\n";
    for (const TLinhaDaComparacao& l : c.linhas)
        for (std::size_t semente = 0; semente < l.corridas.size(); ++semente) {
            const TResultadoDaCorrida& r = l.corridas[semente];
            // The schedule and the instance hold commas: quoted.
            s += std::string(NomeDoTipo(l.tipo)) + ",\"" + EscreverEsquema(l.esquema) + "\"," +
                 std::to_string(semente) + "," + std::to_string(l.tentativas) + "," + std::to_string(r.CustoInicial) +
                 "," + std::to_string(r.CustoFinal) + "," + std::to_string(r.MelhorCusto) + "," +
                 std::to_string(r.TentativaDoMelhor) + "," + std::to_string(r.PioresMantidas) + "," +
                 std::to_string(l.otimo.Custo) + "," + (l.otimo.Exato ? "true" : "false") + ",\"" + Instancia(p) +
                 "\"," + std::string(NomeDaRegra(p.regra)) + "\n";
        }
    return s;
}

// One object: the instance, the rule, and a list of rows that each hold their summary and then
// their runs. Each Abrir call needs its Fechar call at the same depth, though the pair may stand
// in different statements.
std::string Json(const TComparacao& c, const TPedidoDoLaboratorio& p)
{
    const TDescricaoDaInstancia& d = p.instancia;
    TJson j(TJson::TEspacamento::Compacto);
    j.AbrirObjeto().Chave("instance").AbrirObjeto();
    j.Chave("name").Cadeia(d.Nome).Chave("houses").Inteiro(d.Casas).Chave("nights").Inteiro(d.Noites);
    j.Chave("artists").Inteiro(d.Artistas).Chave("styles").Inteiro(d.Estilos).Chave("seed").Inteiro(d.Semente);
    j.FecharObjeto().Chave("rule").Cadeia(NomeDaRegra(p.regra)).Chave("rows").AbrirLista();
    for (const TLinhaDaComparacao& l : c.linhas) {
        const TResumoDaLinha r = Resumir(l);
        const auto n = static_cast<std::int64_t>(l.corridas.size());
        j.AbrirObjeto().Chave("run").Cadeia(NomeDoTipo(l.tipo)).Chave("schedule").Cadeia(EscreverEsquema(l.esquema));
        j.Chave("trials").Inteiro(l.tentativas).Chave("optimum").AbrirObjeto();
        j.Chave("cost").Inteiro(l.otimo.Custo).Chave("penalty").Inteiro(l.otimo.Penalidade);
        j.Chave("exact").Logico(l.otimo.Exato).FecharObjeto();
        // The means go in as the text already rounded from integers, so no floating point touches
        // the digits and they equal the table's.
        j.Chave("best")
            .Inteiro(r.melhor)
            .Chave("mean")
            .Decimal(MediaComDuasCasas(r.somaDosMelhores, n))
            .Chave("worst")
            .Inteiro(r.pior);
        j.Chave("reached").Inteiro(r.noOtimo).Chave("mean_best_by_tenth").AbrirLista();
        for (std::int64_t soma : r.somaNosMarcos)
            j.Decimal(MediaComDuasCasas(soma, n));
        j.FecharLista().Chave("runs").AbrirLista();
        // The index doubles as the seed, because Comparar stores the run of seed k at place k.
        for (std::size_t k = 0; k < l.corridas.size(); ++k) {
            const TResultadoDaCorrida& x = l.corridas[k];
            j.AbrirObjeto().Chave("seed").Inteiro(k).Chave("start").Inteiro(x.CustoInicial);
            j.Chave("final").Inteiro(x.CustoFinal).Chave("best").Inteiro(x.MelhorCusto);
            j.Chave("best_trial").Inteiro(x.TentativaDoMelhor).Chave("worse_kept").Inteiro(x.PioresMantidas);
            j.FecharObjeto();
        }
        j.FecharLista().FecharObjeto();
    }
    // Closes the list of rows, then the outer object.
    j.FecharLista().FecharObjeto();
    return j.Escrito() + "\n";
}

} // namespace

std::string EscreverComparacao(const TComparacao& comparacao, const TPedidoDoLaboratorio& pedido)
{
    // The table's case only leaves the switch, so the return after it gives the function a result
    // on every path.
    switch (pedido.formato) {
    case TFormatoDoLaboratorio::Csv:
        return Csv(comparacao, pedido);
    case TFormatoDoLaboratorio::Json:
        return Json(comparacao, pedido);
    case TFormatoDoLaboratorio::Tabela:
        break;
    }
    return Tabela(comparacao, pedido);
}
