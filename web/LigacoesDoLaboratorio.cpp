// SPDX-License-Identifier: MIT
// The laboratory in the module the page loads:
//
//   Casas.compararLaboratorio({instancia: 'gerada', casas: 4, regra: 'vizinhas',
//                              esquemas: ['alfa=0.5', 'alfa=0.9'], tipos: ['descida'],
//                              sementes: 20})  -> CSV text
//
// answers with the bytes `casas-cli lab --format csv` writes for the same choices (--instance,
// --houses, --nights, --artists, --styles, --instance-seed, --rule, --schedule, --run, --seeds,
// as the page names them: instancia, casas, noites, artistas, estilos, sementeDaInstancia, regra,
// esquemas, tipos, sementes). Every choice may be left out, as its option may; esquemas and tipos
// are lists, in the order the rows come. A bad choice throws an Error with the companion's
// message, and nothing runs. The comparison runs to its end in one call: a page calls it from a
// Web Worker.
//
//   Casas.compararLaboratorioComGrafico(escolhas, largura, altura, tamanho) -> {csv, marcas}
//
// adds the comparison's picture as marks (below). A live run, one kind on one schedule from one
// seed (escolhas as above, with esquema, tipo and semente instead of the lists and sementes):
//
//   const c = new Casas.CorridaDoLaboratorio({regra: 'repeticao', esquema: 'alfa=0.9',
//                                             tipo: 'recozimento', semente: 3});
//   c.avancar(n) -> trials made; c.terminada(); c.tentativas(); c.total();
//   c.resultado() -> {inicial, final, melhor, tentativaDoMelhor, pioresMantidas} (casas-cli's
//                    JSON run of that seed, to the bit); c.otimo() -> {custo, exato};
//   c.marcas(largura, altura, tamanho) -> the picture of the run so far; c.delete() at the end.
//
// Marks: {largura, altura, fundo, titulo, alternativa, retangulos: [{x, y, largura, altura,
// preenchimento, contorno}], tracos: [{pontos: Float64Array x0 y0 x1 y1 ..., cor, espessura,
// tracejado}], textos: [{x, y, texto, tamanho, ancora: 'start'|'center'|'end', cor, negrito}]},
// colours as CSS strings ('' for none), texts' y on their baseline: a painter only places them.
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ErroNoJavaScript.h"
#include "LaboratorioDaPagina.h"
#include "MarcasDoLaboratorio.h"

namespace {

std::string ComoTexto(const emscripten::val& valor)
{
    return emscripten::val::global("String")(valor).as<std::string>();
}

// The object's own keys in their order; a list's items become one choice each, under the
// singular name (esquemas -> esquema, tipos -> tipo).
std::vector<TEscolhaDoLaboratorio> LerEscolhas(const emscripten::val& objeto)
{
    if (!objeto.isUndefined() && !objeto.isNull() && objeto.typeOf().as<std::string>() != "object")
        throw std::invalid_argument("the laboratory's choices must be an object");
    std::vector<TEscolhaDoLaboratorio> escolhas;
    if (objeto.isUndefined() || objeto.isNull())
        return escolhas;
    const auto chaves = emscripten::vecFromJSArray<std::string>(
        emscripten::val::global("Object").call<emscripten::val>("keys", objeto));
    for (const std::string& chave : chaves) {
        const emscripten::val valor = objeto[chave];
        if (chave == "esquemas" || chave == "tipos") {
            if (!emscripten::val::global("Array").call<bool>("isArray", valor))
                throw std::invalid_argument("'" + chave + "' must be a list");
            const std::string nome = chave.substr(0, chave.size() - 1);
            const auto tamanho = valor["length"].as<unsigned>();
            for (unsigned i = 0; i < tamanho; ++i)
                escolhas.push_back({nome, ComoTexto(valor[i])});
        } else
            escolhas.push_back({chave, ComoTexto(valor)});
    }
    return escolhas;
}

std::string CompararLaboratorio(const emscripten::val& objeto)
{
    return Tratando([&] { return CompararNaPagina(LerEscolhas(objeto)); });
}

std::string Cor(const TCorDaMarca& c)
{
    if (c.a == 0)
        return "";
    char texto[48];
    std::snprintf(texto, sizeof texto, "rgba(%d,%d,%d,%.3f)", c.r, c.g, c.b, c.a / 255.0);
    return texto;
}

emscripten::val MarcasParaJs(const TMarcasDoLaboratorio& m)
{
    using emscripten::val;
    val o = val::object();
    o.set("largura", m.largura);
    o.set("altura", m.altura);
    o.set("fundo", Cor(m.fundo));
    o.set("titulo", m.titulo);
    o.set("alternativa", m.alternativa);
    val retangulos = val::array();
    for (const TRetanguloDaMarca& r : m.retangulos) {
        val v = val::object();
        v.set("x", r.x);
        v.set("y", r.y);
        v.set("largura", r.largura);
        v.set("altura", r.altura);
        v.set("preenchimento", Cor(r.preenchimento));
        v.set("contorno", Cor(r.contorno));
        retangulos.call<void>("push", v);
    }
    o.set("retangulos", retangulos);
    val tracos = val::array();
    std::vector<double> pontos;
    for (const TTracoDaMarca& t : m.tracos) {
        pontos.clear();
        for (const TPontoDaMarca& p : t.pontos)
            pontos.insert(pontos.end(), {p.x, p.y});
        val v = val::object();
        // A copy of its own, which the page may keep or post on after the module's memory moves.
        v.set("pontos", val::global("Float64Array")
                            .new_(emscripten::typed_memory_view(pontos.size(), pontos.data()))
                            .call<val>("slice"));
        v.set("cor", Cor(t.cor));
        v.set("espessura", t.espessura);
        v.set("tracejado", t.tracejado);
        tracos.call<void>("push", v);
    }
    o.set("tracos", tracos);
    val textos = val::array();
    for (const TTextoDaMarca& t : m.textos) {
        val v = val::object();
        v.set("x", t.x);
        v.set("y", t.y);
        v.set("texto", t.texto);
        v.set("tamanho", t.tamanho);
        v.set("ancora", t.ancora == TAncoraDoTexto::Inicio ? "start"
                        : t.ancora == TAncoraDoTexto::Meio ? "center"
                                                           : "end");
        v.set("cor", Cor(t.cor));
        v.set("negrito", t.negrito);
        textos.call<void>("push", v);
    }
    o.set("textos", textos);
    return o;
}

emscripten::val CompararComGrafico(const emscripten::val& objeto, double largura, double altura, double tamanho)
{
    return Tratando([&] {
        const TComparacaoDaPagina c = CompararNaPaginaComGrafico(LerEscolhas(objeto), largura, altura, tamanho);
        emscripten::val o = emscripten::val::object();
        o.set("csv", c.csv);
        o.set("marcas", MarcasParaJs(c.marcas));
        return o;
    });
}

// The live run as the page holds it; every call that can fail throws an Error with the reason.
class TCorridaNoJs {
public:
    explicit TCorridaNoJs(const emscripten::val& escolhas)
        : corrida_(Tratando([&] { return std::make_unique<TCorridaDaPagina>(LerEscolhas(escolhas)); }))
    {
    }
    double Avancar(double n)
    {
        return Tratando([&] {
            if (!(n >= 0 && n <= 1e9))
                throw std::invalid_argument("a live run advances 0 to 1000000000 trials at a time");
            return static_cast<double>(corrida_->Avancar(static_cast<std::int64_t>(n)));
        });
    }
    bool Terminada() const { return corrida_->Terminada(); }
    double Tentativas() const { return static_cast<double>(corrida_->Tentativas()); }
    double Total() const { return static_cast<double>(corrida_->Total()); }
    emscripten::val Resultado() const
    {
        const TResultadoDaCorrida r = corrida_->Resultado();
        emscripten::val o = emscripten::val::object();
        o.set("inicial", r.CustoInicial);
        o.set("final", r.CustoFinal);
        o.set("melhor", r.MelhorCusto);
        o.set("tentativaDoMelhor", static_cast<double>(r.TentativaDoMelhor));
        o.set("pioresMantidas", static_cast<double>(r.PioresMantidas));
        return o;
    }
    emscripten::val Otimo() const
    {
        emscripten::val o = emscripten::val::object();
        o.set("custo", corrida_->Otimo().Custo);
        o.set("exato", corrida_->Otimo().Exato);
        return o;
    }
    emscripten::val Marcas(double largura, double altura, double tamanho) const
    {
        return Tratando([&] { return MarcasParaJs(corrida_->Marcas(largura, altura, tamanho)); });
    }

private:
    std::unique_ptr<TCorridaDaPagina> corrida_;
};

// The module's memory, for whoever checks that a long run does not grow it.
double MemoriaDoModulo()
{
    return static_cast<double>(emscripten_get_heap_size());
}

} // namespace

EMSCRIPTEN_BINDINGS(laboratorio)
{
    emscripten::function("compararLaboratorio", &CompararLaboratorio);
    emscripten::function("compararLaboratorioComGrafico", &CompararComGrafico);
    emscripten::function("memoriaDoModulo", &MemoriaDoModulo);
    emscripten::class_<TCorridaNoJs>("CorridaDoLaboratorio")
        .constructor<const emscripten::val&>()
        .function("avancar", &TCorridaNoJs::Avancar)
        .function("terminada", &TCorridaNoJs::Terminada)
        .function("tentativas", &TCorridaNoJs::Tentativas)
        .function("total", &TCorridaNoJs::Total)
        .function("resultado", &TCorridaNoJs::Resultado)
        .function("otimo", &TCorridaNoJs::Otimo)
        .function("marcas", &TCorridaNoJs::Marcas);
}
