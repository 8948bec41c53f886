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
//   s.graficoNoTamanho(largura, altura) -> JSON text // the same at the page's size
//   s.delete()
//   Casas.memoriaEmUso() -> number  // bytes the module's heap holds now (for memory tests: the
//                                   // WebAssembly memory itself never shrinks)
//
// abrirCenario() and buscar() answer with the object that `casas-cli --format json --stats`
// writes for the same action, byte for byte ("stats" null on a scenario's). A failure (a search
// with no scenario open, say) throws a JavaScript Error whose message is the program's own text.
//
// grafico() answers with the picture of the open scenario's searches laid out at a saved
// picture's size (1280 by 960), graficoNoTamanho(largura, altura) at the size given in CSS pixels
// (at least 480 by 300, at most 10000 by 10000, or an Error): {titulo, descricao, cenario, buscas,
// largura, altura, paineis, marcas}, the very marks the windows paint, described in
// web/GraficoJson.h. Its texts are Portuguese.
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
    explicit TSessaoLigada(std::uint32_t estado) : sessao_(estado, ExecutorDoModulo()) {}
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
    std::string GraficoNoTamanho(double largura, double altura) const
    {
        return Tratando([&] { return sessao_.Grafico(largura, altura); });
    }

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
        .function("graficoNoTamanho", &TSessaoLigada::GraficoNoTamanho);
}
