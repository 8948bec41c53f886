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
// "Busca" keeps, in the session, what it shows and the trial its reader picked (NavegacaoDaBusca.h),
// as the windows' "Busca" does; the page only passes the pointer and the keys on:
//   s.graficoDaBusca(largura, altura) -> JSON text // what "Busca" shows (the whole run, or the one
//                                     // search zoomed into), laid out at that size: the picture
//                                     // as above, with its name and the zoom's notice
//                                     // (BuscaComoJson in GraficoJson.h)
//   s.leituraDaBusca()                -> JSON text // the readout {tentativa, x, texto, mudou}
//   s.escolherTentativaEm(x)          -> JSON text // the trial under x (CSS pixels, in the picture
//                                     // last laid out), picked, and the readout
//   s.moverNaBusca(passo)             -> JSON text // "seguinte", "anterior", "primeira", "ultima"
//                                     // (Right, Left, Home, End), and the readout
//   s.ampliarBusca(), s.reduzirBusca(), s.duploCliqueNaBusca(x) -> text
//                                     // zoom into the picked trial's search (at x, for a double
//                                     // click, which zooms back out when zoomed), back to the whole
//                                     // run: what to say of it, or "" where nothing changed
// Each search, and each scenario opened or closed, shows the whole run again.
//
// The laboratory's comparison, Casas.compararLaboratorio(...), is bound in LigacoesDoLaboratorio.cpp.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "ErroNoJavaScript.h"
#include "GraficoJson.h"
#include "LeituraDaTentativa.h"
#include "NavegacaoDaBusca.h"
#include "SessaoDaPagina.h"
#include "VistaDaJanela.h"

namespace {

class TSessaoLigada {
public:
    explicit TSessaoLigada(std::uint32_t estado) : sessao_(estado, ExecutorDoModulo()) {}
    std::string AbrirCenario()
    {
        return Tratando([&] { return Acao(true, [&] { return sessao_.AbrirCenario(); }); });
    }
    std::string Buscar()
    {
        return Tratando([&] { return Acao(false, [&] { return sessao_.Buscar(); }); });
    }
    std::string AbrirCenarioNaJanela()
    {
        return Tratando([&] { return Acao(true, [&] { return ComoTextoDaJanela(sessao_.AbrirCenarioNaJanela()); }); });
    }
    std::string BuscarNaJanela()
    {
        return Tratando([&] { return Acao(false, [&] { return ComoTextoDaJanela(sessao_.BuscarNaJanela()); }); });
    }
    void FecharCenario()
    {
        Tratando([&] { Acao(true, [&] { sessao_.FecharCenario(); }); });
    }
    std::string Grafico() const
    {
        return Tratando([&] { return sessao_.Grafico(); });
    }
    std::string GraficoNoTamanho(double largura, double altura) const
    {
        return Tratando([&] { return sessao_.Grafico(largura, altura); });
    }

    std::string GraficoDaBusca(double largura, double altura)
    {
        return Tratando([&] {
            std::string json = BuscaComoJson(vista_, {largura, altura});
            medidas_ = {largura, altura};
            return json;
        });
    }
    std::string LeituraDaBusca() const
    {
        return Tratando([&] { return LeituraComoJson(vista_, medidas_, false); });
    }
    std::string EscolherTentativaEm(double x)
    {
        return Tratando([&] {
            const std::optional<std::size_t> t = TentativaEm(x, vista_.Tentativas(), medidas_);
            return LeituraComoJson(vista_, medidas_, t && vista_.Selecionar(*t));
        });
    }
    std::string MoverNaBusca(const std::string& passo)
    {
        return Tratando([&] { return LeituraComoJson(vista_, medidas_, vista_.Mover(Passo(passo))); });
    }
    std::string AmpliarBusca()
    {
        return Tratando([&] { return vista_.Ampliar() ? vista_.Ampliacao(TIdioma::Portugues) : std::string(); });
    }
    std::string ReduzirBusca()
    {
        return Tratando([&] {
            return vista_.Reduzir() ? Dizer(TIdioma::Portugues, frase::leitura::kCorridaInteira) : std::string();
        });
    }
    // As the windows take a double click: into the search of the trial under x, or, when zoomed
    // or off the trials, back out.
    std::string DuploCliqueNaBusca(double x)
    {
        if (const auto t = TentativaEm(x, vista_.Tentativas(), medidas_); t && !vista_.Ampliado()) {
            vista_.Selecionar(*t);
            return AmpliarBusca();
        }
        return ReduzirBusca();
    }

private:
    // An action on the session, after which, however it ends, "Busca" shows the whole run again: a
    // scenario opened or closed (`novoCenario`) its own, with nothing picked.
    template <class F> auto Acao(bool novoCenario, F&& acao) -> decltype(acao())
    {
        struct TDepois {
            TSessaoLigada& s;
            bool novo;
            ~TDepois()
            {
                if (novo)
                    s.vista_ = TNavegacaoDaBusca{};
                s.vista_.Definir(&s.sessao_.Dados());
            }
        } depois{*this, novoCenario};
        return acao();
    }
    static TNavegacaoDaBusca::TPasso Passo(const std::string& passo)
    {
        using P = TNavegacaoDaBusca::TPasso;
        if (passo == "seguinte")
            return P::Seguinte;
        if (passo == "anterior")
            return P::Anterior;
        if (passo == "primeira")
            return P::Primeira;
        if (passo == "ultima")
            return P::Ultima;
        throw std::invalid_argument("No step along the trials is called '" + passo +
                                    "': seguinte, anterior, primeira or ultima");
    }

    TSessaoDaPagina sessao_;
    TNavegacaoDaBusca vista_;
    TMedidasDoGrafico medidas_; // of the picture of "Busca" last laid out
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
        .function("graficoNoTamanho", &TSessaoLigada::GraficoNoTamanho)
        .function("graficoDaBusca", &TSessaoLigada::GraficoDaBusca)
        .function("leituraDaBusca", &TSessaoLigada::LeituraDaBusca)
        .function("escolherTentativaEm", &TSessaoLigada::EscolherTentativaEm)
        .function("moverNaBusca", &TSessaoLigada::MoverNaBusca)
        .function("ampliarBusca", &TSessaoLigada::AmpliarBusca)
        .function("reduzirBusca", &TSessaoLigada::ReduzirBusca)
        .function("duploCliqueNaBusca", &TSessaoLigada::DuploCliqueNaBusca);
}
