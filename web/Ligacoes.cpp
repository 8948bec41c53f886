// SPDX-License-Identifier: MIT
// The module the page loads (casas.js + casas.wasm, built MODULARIZE'd as CasasModule): a
// session of the model per page, reached through embind.
//
//   const Casas = await CasasModule();
//   const s = new Casas.Sessao(0);    // the random source's starting state (0 in the windows)
//   s.abrirCenario()  -> JSON text    // a click on "Solução Inicial"; ends any open scenario
//   s.buscar()        -> JSON text    // a click on "Simulate Annealing" in the open scenario
//   s.abrirCenarioNaJanela(), s.buscarNaJanela() -> text
//                                     // the same clicks, answered as the page's results window
//                                     // takes them (VistaDaJanela.h): the total, then a line per
//                                     // house of its five texts, tab-separated
//   s.fecharCenario()                 // the results window closed: the scenario ends, no draws
//   s.grafico()       -> JSON text    // the picture of the open scenario's searches
//   s.falharNaProximaBusca(texto)     // the next buscar() throws Error(texto), for tests
//   s.delete()
//   Casas.memoriaEmUso() -> number  // bytes the module's heap holds now (for memory tests: the
//                                   // WebAssembly memory itself never shrinks)
//
// abrirCenario() and buscar() answer with the object that `casas-cli --format json --stats`
// writes for the same action, byte for byte ("stats" only after a search). A failure (a search
// with no scenario open, say) throws a JavaScript Error whose message is the program's own text.
//
// grafico() answers with one object; numbers are JSON numbers (doubles), texts Portuguese:
//   titulo            "Recozimento simulado: 2 buscas do cenário 1"
//   descricao         what a screen reader hears of the picture
//   cenario, buscas, totalDeTentativas, total (the cost shown last, or null), noites (the most
//                     nights a house has: the top of the houses' scale), casas (houses drawn)
//   resumido          true past 50 searches: niveis and tentativas are then empty, and each
//                     search is drawn from resumos, one x step per search
//   custoMudou        whether any exchange changed the cost (never, with the built-in data)
//   definicoes        {tentativasPorNivel, custoDeUmaDiferenca, temperaturaInicial,
//                     temperaturaFinal, alfa}: the search's settings and the cost of one mismatch
//   paineis           the four panels' texts, top to bottom:
//                     chance {titulo, eixoY, series: [+50 text, +500 text]},
//                     temperatura {titulo, eixoY, de, ate (the axis in decades of log10 T),
//                     marcas: [{expoente, texto ("10⁶")}]}, sorteios {titulo, eixoY, series: [threshold
//                     (or share kept), kept draw, undone draw]}, casas {titulo, eixoY}
//   eixoX             {titulo, passo, rotulos: [{x, texto}]}: x counts trials from 0 across the
//                     scenario (searches from 0 when resumido); only the labels listed stand
//   niveis            [{busca, nivel, inicio, fim, temperatura, chanceMais1, chanceMais10}]: each
//                     level's trials [inicio, fim), its T, and the chance of keeping an exchange
//                     that costs one more mismatch (+50) and ten more (+500)
//   tentativas        [{busca, nivel, temperatura, sorteio, limiar, mantida, diferentes}]: each
//                     trial's draw r/10^8 and threshold (null when no draw was made: the cost
//                     fell), kept or undone, and each house's mismatching nights after it
//   resumos           [{busca, x0, x1, inicio, fim, sorteadas, mantidas, parteMantida,
//                     parteAbaixoMais1, parteAbaixoMais10 (the share of draws below the
//                     threshold an exchange costing +50, or +500, would have met at its level;
//                     null without a draw), maiorTemperatura, menorTemperatura, chanceMais1NoInicio,
//                     chanceMais10NoInicio, chanceMais1NoFim, chanceMais10NoFim,
//                     diferentesAoFim}]: one per search, always present, while the searches
//                     fit the axis's 910 units; past that one per unit, spanning the searches
//                     x0 to x1 (counted from 0) with the last one's figures
//
// The laboratory's comparison, Casas.compararLaboratorio(...), is bound in LigacoesDoLaboratorio.cpp.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <exception>
#include <string>

#include "ErroNoJavaScript.h"
#include "SessaoDaPagina.h"
#include "VistaDaJanela.h"

namespace {

class TSessaoLigada {
public:
    explicit TSessaoLigada(std::uint32_t estado) : sessao_(estado) {}
    std::string AbrirCenario()
    {
        return Tratando([&] { return sessao_.AbrirCenario(); });
    }
    std::string Buscar()
    {
        return Tratando([&] { return sessao_.Buscar(); });
    }
    std::string AbrirCenarioNaJanela()
    {
        return Tratando([&] { return ComoTextoDaJanela(sessao_.AbrirCenarioNaJanela()); });
    }
    std::string BuscarNaJanela()
    {
        return Tratando([&] { return ComoTextoDaJanela(sessao_.BuscarNaJanela()); });
    }
    void FecharCenario()
    {
        Tratando([&] { sessao_.FecharCenario(); });
    }
    std::string Grafico() const
    {
        return Tratando([&] { return sessao_.Grafico(); });
    }
    void FalharNaProximaBusca(const std::string& texto) { sessao_.FalharNaProximaBusca(texto); }

private:
    TSessaoDaPagina sessao_;
};

// The bytes handed out by the module's allocator and not yet given back.
double MemoriaEmUso()
{
    return static_cast<double>(mallinfo().uordblks);
}

} // namespace

EMSCRIPTEN_BINDINGS(casas)
{
    emscripten::function("memoriaEmUso", &MemoriaEmUso);
    emscripten::class_<TSessaoLigada>("Sessao")
        .constructor<std::uint32_t>()
        .function("abrirCenario", &TSessaoLigada::AbrirCenario)
        .function("buscar", &TSessaoLigada::Buscar)
        .function("abrirCenarioNaJanela", &TSessaoLigada::AbrirCenarioNaJanela)
        .function("buscarNaJanela", &TSessaoLigada::BuscarNaJanela)
        .function("fecharCenario", &TSessaoLigada::FecharCenario)
        .function("grafico", &TSessaoLigada::Grafico)
        .function("falharNaProximaBusca", &TSessaoLigada::FalharNaProximaBusca);
}
