// SPDX-License-Identifier: MIT
// Fuzzes the model: from the fuzzer's bytes, an instance of any small size, a placed solution
// and a sequence of operations on it (exchanges with any indices, copies, evaluations and
// searches with small, possibly bad, parameters). After every step it checks properties, not
// only the absence of a crash: the nights over all houses never change, each house keeps its
// count, a bad index fails with the list's exact message and changes nothing, every Custo equals
// a recount from scratch, a copy shares no record with its source, and a search that could not
// end is refused at once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Aritmetica32.h"
#include "LeitorDeBytes.h"
#include "Random.h"
#include "Recozimento.h"
#include "UObjetos.h"

namespace {

// Turns one input into one run on a shared Estado: the entry point seeds RandomState, builds and
// places an instance, then records its sorted nights and house counts as baselines. Up to 64 steps
// follow, each chosen by a byte and carried out by Trocar, Copiar, Avaliar or Buscar, which act on
// that same state and compare it with the baselines. Outcomes are predicted before a call, since
// the call may alter what the prediction reads. Failed checks end here in an abort, which the
// handlers around the tested calls cannot catch.
[[noreturn]] void Falhar(const std::string& o_que)
{
    std::fprintf(stderr, "property violated: %s\n", o_que.c_str());
    std::abort();
}

// The message is only put together on failure: checks run millions of times.
void Exigir(bool condicao, const char* o_que, const char* depois = nullptr)
{
    if (!condicao)
        Falhar(depois == nullptr ? std::string(o_que) : std::string(o_que) + ", after " + depois);
}

// A night as a value: its style (every style here is "E" and one digit) and its artist.
using Noite = std::int32_t;

// Sorting makes the result independent of house and position, so exchanges leave it equal.
// Duplicates stay in the vector, so losing one of two equal nights still shows.
std::vector<Noite> NoitesOrdenadas(const TSolucao& s)
{
    std::vector<Noite> noites;
    for (std::int32_t h = 0; h < s.Casas.Count(); ++h)
        for (std::int32_t k = 0; k < s.Casas[h].Noites.Count(); ++k) {
            const TNoite& n = s.Casas[h].Noites[k];
            // Packs both values into one number: style "E2" ends in '2' (50), so with artist 3 the
            // night is 50 * 65536 + 3 = 3276803.
            noites.push_back((n.Estilo.empty() ? 0 : n.Estilo.back()) * 65536 + n.Artista);
        }
    std::sort(noites.begin(), noites.end());
    return noites;
}

std::vector<std::int32_t> Contagens(const TSolucao& s)
{
    std::vector<std::int32_t> c;
    for (std::int32_t h = 0; h < s.Casas.Count(); ++h)
        c.push_back(s.Casas[h].Noites.Count());
    return c;
}

// Where each night stands, by identity: house and position.
std::vector<std::vector<const TNoite*>> Disposicao(const TSolucao& s)
{
    std::vector<std::vector<const TNoite*>> d;
    for (std::int32_t h = 0; h < s.Casas.Count(); ++h) {
        // A house without nights still gets its empty row, so that row h is house h.
        d.emplace_back();
        for (std::int32_t k = 0; k < s.Casas[h].Noites.Count(); ++k)
            d.back().push_back(&s.Casas[h].Noites[k]);
    }
    return d;
}

std::set<const void*> Registros(const TSolucao& s)
{
    std::set<const void*> r;
    for (std::int32_t h = 0; h < s.Casas.Count(); ++h) {
        r.insert(&s.Casas[h]);
        for (std::int32_t k = 0; k < s.Casas[h].Noites.Count(); ++k)
            r.insert(&s.Casas[h].Noites[k]);
    }
    return r;
}

// The cost as defined, counted from scratch: PesoEstilo for every night whose artist's style
// differs from the night's, plus PesoPenalidade times Penalidade, all in 32-bit arithmetic.
std::int32_t Recontar(const TSolucao& s, const TEntrada& e, const TPesos& p)
{
    std::int32_t custo = 0;
    for (std::int32_t h = 0; h < s.Casas.Count(); ++h) {
        std::int32_t diferentes = 0;
        for (std::int32_t k = 0; k < s.Casas[h].Noites.Count(); ++k) {
            const TNoite& n = s.Casas[h].Noites[k];
            // The artist is used as an index, so the nights must have been placed first; those of
            // a fresh instance hold -1.
            if (n.Estilo != e.Artistas[n.Artista].Estilo)
                ++diferentes;
        }
        // Wrapping house by house gives the same total as one wrapped product, since both work
        // modulo 2^32: a weight of 2^30 with 4 mismatches adds 0.
        custo = Somar32(custo, Multiplicar32(p.PesoEstilo, diferentes));
    }
    return Somar32(custo, Multiplicar32(p.PesoPenalidade, s.Penalidade));
}

void ExigirAvaliada(const TSolucao& s, const TEntrada& e, const TPesos& p, const char* onde)
{
    Exigir(s.Custo == Recontar(s, e, p), "Custo equals a recount from scratch", onde);
}

// What the steps share. The weights and both baselines stay fixed once the run has started, while
// a search may replace the object solucao owns, so no reference into it should be kept across
// steps.
struct Estado {
    std::unique_ptr<TEntrada> entrada;
    std::unique_ptr<TSolucao> solucao;
    TPesos pesos;
    std::vector<Noite> noites;
    std::vector<std::int32_t> contagens;
};

// Compares with the start of the run, not with the step before, so a night lost at any step cannot
// become the new normal.
void ExigirInvariantes(const Estado& e, const char* depois)
{
    Exigir(NoitesOrdenadas(*e.solucao) == e.noites, "the nights never change", depois);
    Exigir(Contagens(*e.solucao) == e.contagens, "each house keeps its count", depois);
}

std::unique_ptr<TEntrada> MontarInstancia(LeitorDeBytes& in)
{
    auto entrada = TEntrada::Create();
    // Entre excludes its upper end: 0 to 5 houses, 0 to 6 nights, 1 to 5 artists and 1 to 4
    // styles. Empty houses and lists are wanted cases, but styles must be at least 1 because they
    // divide below.
    const std::int32_t casas = in.Entre(0, 6);
    const std::int32_t noites = in.Entre(0, 7);
    const std::int32_t artistas = in.Entre(1, 5);
    const std::int32_t estilos = in.Entre(1, 4);
    for (std::int32_t i = 0; i < artistas; ++i)
        entrada->Artistas.Add(
            std::make_unique<TArtista>(TArtista{"a" + std::to_string(i), "E" + std::to_string(in.U8() % estilos)}));
    // Styles run from "E0" to "E3" at most; NoitesOrdenadas tells them apart by the last character
    // alone, so they must keep to one digit.
    for (std::int32_t k = 0; k < noites; ++k)
        entrada->Noites.Add(std::make_unique<TNoite>(TNoite{"E" + std::to_string(in.U8() % estilos), -1}));
    for (std::int32_t h = 0; h < casas; ++h) {
        auto casa = std::make_unique<TCasa>();
        casa->Nome = "c" + std::to_string(h);
        entrada->Casas.Add(std::move(casa));
    }
    return entrada;
}

// The index the first failing read of TrocarNoites names, if any.
bool PrimeiroIndiceRuim(const TSolucao& s, const std::int32_t (&i)[4], std::int32_t& ruim)
{
    const std::int32_t casas = s.Casas.Count();
    // The comma stores the bad index and then returns true; when every index is good, ruim is left
    // as it was.
    if (i[0] < 0 || i[0] >= casas)
        return ruim = i[0], true;
    // House A's night comes before house B, so the order decides the answer: for {1, 9, 7, 0} with
    // 3 houses and 2 nights in house 1, the index named is 7, not 9. The house must also be known
    // good before its count is read.
    if (i[2] < 0 || i[2] >= s.Casas[i[0]].Noites.Count())
        return ruim = i[2], true;
    if (i[1] < 0 || i[1] >= casas)
        return ruim = i[1], true;
    if (i[3] < 0 || i[3] >= s.Casas[i[1]].Noites.Count())
        return ruim = i[3], true;
    return false;
}

void Trocar(Estado& e, LeitorDeBytes& in)
{
    // Each index falls in -2 to 7, which passes both ends of every list here. A braced list is
    // evaluated left to right, so the same bytes always give the same indices.
    const std::int32_t i[4] = {in.Entre(-2, 10), in.Entre(-2, 10), in.Entre(-2, 10), in.Entre(-2, 10)};
    const auto antes = Disposicao(*e.solucao);
    std::int32_t ruim = 0;
    const bool esperaErro = PrimeiroIndiceRuim(*e.solucao, i, ruim);
    try {
        e.solucao->TrocarNoites(i[0], i[1], i[2], i[3]);
        Exigir(!esperaErro && i[0] != i[1], "a bad exchange is refused");
    } catch (const EListError& erro) {
        // A bad index takes precedence over naming one house twice: {1, 1, 9, 0} must give the
        // list error for 9, not the argument error.
        Exigir(esperaErro, "an exchange with good indices succeeds");
        Exigir(erro.what() == "List index out of bounds (" + std::to_string(ruim) + ")",
               "the list error names the first bad index");
        Exigir(Disposicao(*e.solucao) == antes, "a refused exchange changes nothing");
        return;
    } catch (const std::invalid_argument&) {
        Exigir(!esperaErro && i[0] == i[1], "only the same house twice is refused as an argument");
        Exigir(Disposicao(*e.solucao) == antes, "a refused exchange changes nothing");
        return;
    }
    // The pointers show that the records themselves moved, each to the end of the other house,
    // rather than being copied or overwritten in place.
    const auto depois = Disposicao(*e.solucao);
    const auto& a = antes[static_cast<std::size_t>(i[0])];
    const auto& b = antes[static_cast<std::size_t>(i[1])];
    Exigir(depois[static_cast<std::size_t>(i[0])].back() == b[static_cast<std::size_t>(i[3])], "night B ends house A");
    Exigir(depois[static_cast<std::size_t>(i[1])].back() == a[static_cast<std::size_t>(i[2])], "night A ends house B");
    ExigirInvariantes(e, "an exchange");
}

void Copiar(Estado& e, LeitorDeBytes& in)
{
    const std::unique_ptr<TSolucao> copia = e.solucao->Clonar();
    Exigir(copia->Custo == e.solucao->Custo && copia->Penalidade == e.solucao->Penalidade, "a copy keeps the totals");
    Exigir(NoitesOrdenadas(*copia) == e.noites && Contagens(*copia) == e.contagens, "a copy has the same nights");
    const auto proprios = Registros(*e.solucao);
    for (const void* r : Registros(*copia))
        Exigir(proprios.count(r) == 0, "a copy shares no record with its source");
    // Changing the copy leaves the source as it was.
    const auto antes = Disposicao(*e.solucao);
    // Position 0 must exist in both houses for the exchange to succeed; otherwise only the copy's
    // penalty is changed.
    if (copia->Casas.Count() >= 2 && copia->Casas[0].Noites.Count() > 0 && copia->Casas[1].Noites.Count() > 0) {
        copia->TrocarNoites(0, 1, 0, 0);
        // Covers a change inside a record, where the line above covers a change of place.
        // Disposicao sees only addresses, so a write reaching the source would show in the sorted
        // nights of ExigirInvariantes.
        copia->Casas[0].Noites[0].Artista = 0;
    }
    copia->Penalidade = static_cast<std::int32_t>(in.U8());
    Exigir(Disposicao(*e.solucao) == antes, "changing a copy leaves its source alone");
    ExigirInvariantes(e, "a copy");
}

void Avaliar(Estado& e)
{
    e.solucao->Avaliar(*e.entrada, e.pesos);
    ExigirAvaliada(*e.solucao, *e.entrada, e.pesos, "Avaliar");
    std::int32_t soma = 0;
    for (std::int32_t h = 0; h < e.solucao->Casas.Count(); ++h) {
        const TCasa& casa = e.solucao->Casas[h];
        // Checks each house's own figures, which the recount of the total does not look at.
        Exigir(casa.Objetivo == Multiplicar32(e.pesos.PesoEstilo, casa.Diferentes),
               "Objetivo is PesoEstilo x Diferentes");
        soma = Somar32(soma, casa.Objetivo);
    }
    Exigir(e.solucao->Custo == Somar32(soma, Multiplicar32(e.pesos.PesoPenalidade, e.solucao->Penalidade)),
           "Custo is the houses' sum plus the weighted penalty");
    ExigirInvariantes(e, "Avaliar");
}

void Buscar(Estado& e, LeitorDeBytes& in)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double inicio[] = {10000000.0, 100.0, 1.0, 0.001, inf, nan, -5.0};
    const double fim[] = {0.01, 1.0, -1.0, nan, 50.0};
    const double alfas[] = {0.0975, 0.5, 0.3, 0.0, 1.0, 1.5, -0.5, nan};
    const std::int32_t iteracoes[] = {-1, 0, 1, 2, 3};
    const double t0 = inicio[in.U8() % std::size(inicio)];
    const double tf = fim[in.U8() % std::size(fim)];
    const double alfa = alfas[in.U8() % std::size(alfas)];
    const std::int32_t it = iteracoes[in.U8() % std::size(iteracoes)];

    // A NaN on either side makes this false, as does a start of 0.001 with an end of 0.01. No
    // level would then run, so even a factor of 1.5 must be accepted.
    const bool haNiveis = static_cast<long double>(t0) > tf;
    // The factor test is negated so that NaN counts as bad. A temperature shrinking towards 0
    // never gets below a negative end, an infinite one stays infinite, and two different houses
    // cannot be drawn from fewer than two; that last case matters only if there are trials to
    // make.
    const bool naoTerminaria = haNiveis && (!(alfa > 0.0 && alfa < 1.0) || tf < 0.0 || std::isinf(t0) ||
                                            (it > 0 && e.solucao->Casas.Count() < 2));
    // Allows a list error but does not demand one, since a search may end without drawing the
    // empty house.
    bool casaSemNoites = false;
    for (std::int32_t h = 0; h < e.solucao->Casas.Count(); ++h)
        casaSemNoites = casaSemNoites || e.solucao->Casas[h].Noites.Count() == 0;

    // Kept only to compare addresses: after a successful search the object may be gone, so it must
    // not be dereferenced.
    const TSolucao* antes = e.solucao.get();
    const std::int32_t custoAntes = e.solucao->Custo;
    const std::uint32_t estadoAntes = RandomState;
    try {
        ExecutarRecozimento(e.solucao, {.Iteracoes = it, .TempInicial = t0, .TempFinal = tf, .Alfa = alfa}, *e.entrada,
                            e.pesos);
        Exigir(!naoTerminaria, "a search that could not end is refused");
        // Holds for a search without levels too: whatever solution comes back must carry a cost
        // that matches its nights.
        ExigirAvaliada(*e.solucao, *e.entrada, e.pesos, "a search");
    } catch (const std::invalid_argument&) {
        Exigir(naoTerminaria, "only a search that could not end is refused");
        Exigir(e.solucao.get() == antes && e.solucao->Custo == custoAntes && RandomState == estadoAntes,
               "a refused search draws and changes nothing");
    } catch (const EListError& erro) {
        Exigir(casaSemNoites && std::string(erro.what()) == "List index out of bounds (0)",
               "a search fails on a list only for a house without nights");
    }
    // Also reached after a refusal or a list error, so a search that fails midway must still leave
    // the nights and counts whole.
    ExigirInvariantes(e, "a search");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    LeitorDeBytes in(dados, tamanho);
    Estado e;
    // The generator's state is global, so it is set from the input before anything draws;
    // otherwise a run would depend on the inputs before it.
    RandomState = in.U32();
    e.entrada = MontarInstancia(in);
    // Any 32-bit pattern is accepted, negative weights included (four 0xFF bytes give -1), so the
    // cost arithmetic meets wraparound.
    e.pesos.PesoEstilo = static_cast<std::int32_t>(in.U32());
    e.pesos.PesoPenalidade = static_cast<std::int32_t>(in.U32());
    e.solucao = TSolucao::Create(e.entrada->Casas);
    e.solucao->GerarInicial(*e.entrada);
    e.solucao->Penalidade = static_cast<std::int32_t>(in.U32());
    // Taken after the placement, which gives the nights their houses and artists, and before the
    // first step that could disturb them.
    e.noites = NoitesOrdenadas(*e.solucao);
    e.contagens = Contagens(*e.solucao);
    // Gives Custo a checked value before a copy or a search compares it.
    Avaliar(e);

    // Stops at the end of the bytes, since zeros would only repeat an exchange with every index at
    // -2. A step already begun may still finish on zeros.
    for (int passo = 0; passo < 64 && !in.Vazio(); ++passo) {
        switch (in.U8() % 4) {
        case 0:
            Trocar(e, in);
            break;
        case 1:
            Copiar(e, in);
            break;
        case 2:
            Avaliar(e);
            break;
        default:
            Buscar(e, in);
            break;
        }
    }
    return 0;
}
