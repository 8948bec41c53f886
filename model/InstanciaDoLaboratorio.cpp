// SPDX-License-Identifier: MIT
#include "InstanciaDoLaboratorio.h"

#include <cstddef>
#include <map>
#include <stdexcept>

#include "Cenario.h"
#include "FonteAleatoria.h"

namespace {

// Both limits are accepted: houses may be 2 or 32, while 1 or 33 throws with the name, the range
// and the value.
void ValidarTamanho(std::string_view nome, std::int32_t valor, std::int32_t minimo, std::int32_t maximo)
{
    if (valor < minimo || valor > maximo)
        throw std::invalid_argument(std::string(nome) + " must lie between " + std::to_string(minimo) + " and " +
                                    std::to_string(maximo) + ", got " + std::to_string(valor));
}

// Every house gets every night of the programme, each with a drawn artist.
TCasasDoLaboratorio SortearColocacao(std::int32_t casas, const std::vector<std::int32_t>& estiloDaNoite,
                                     std::int32_t artistas, TFonteAleatoria& sortear)
{
    TCasasDoLaboratorio colocacao;
    // The houses exist before the first draw, and each night then takes exactly one. Swapping the
    // two loops would give another placement for the same seed.
    colocacao.Itens().resize(static_cast<std::size_t>(casas));
    for (TCasaDoLaboratorio& casa : colocacao.Itens())
        for (std::int32_t estilo : estiloDaNoite)
            casa.Noites.Itens().push_back({sortear(artistas), estilo});
    return colocacao;
}

TProblema CriarEmbutida(const TDescricaoDaInstancia& d, TRegra regra)
{
    // A default description carries the built-in sizes, so the header's initial values are what
    // the request is compared with.
    const TDescricaoDaInstancia embutida;
    if (d.Casas != embutida.Casas || d.Noites != embutida.Noites || d.Artistas != embutida.Artistas ||
        d.Estilos != embutida.Estilos)
        throw std::invalid_argument("the built-in instance has 6 houses, 12 nights, 8 artists and 12 styles; "
                                    "choose 'gerada' for other sizes");
    // The program's own data, its style names numbered in the order they first appear.
    const std::unique_ptr<TEntrada> entrada = CriarEntrada();
    std::map<std::string, std::int32_t> numeros;
    // The map's size is read before the insertion and a known style keeps its number: styles A, B,
    // A give 0, 1, 0.
    const auto numero = [&numeros](const std::string& estilo) {
        return numeros.try_emplace(estilo, static_cast<std::int32_t>(numeros.size())).first->second;
    };
    TProblema p;
    p.Regra = regra;
    for (std::int32_t i = 0; i < entrada->Artistas.Count(); ++i)
        p.EstiloDoArtista.push_back(numero(entrada->Artistas[i].Estilo));
    std::vector<std::int32_t> estiloDaNoite;
    for (std::int32_t k = 0; k < entrada->Noites.Count(); ++k)
        estiloDaNoite.push_back(numero(entrada->Noites[k].Estilo));
    // Counted only after artists and nights are both numbered, since a night may want a style that
    // no artist has.
    p.Estilos = static_cast<std::int32_t>(numeros.size());
    TFonteAleatoria sortear(d.Semente);
    p.Inicial = SortearColocacao(entrada->Casas.Count(), estiloDaNoite, entrada->Artistas.Count(), sortear);
    return p;
}

TProblema CriarGerada(const TDescricaoDaInstancia& d, TRegra regra)
{
    // Checked before any draw or allocation, so a negative size never reaches the conversion to
    // size_t.
    ValidarTamanho("houses", d.Casas, 2, kMaximoDeCasas);
    ValidarTamanho("nights", d.Noites, 1, kMaximoDeNoites);
    ValidarTamanho("artists", d.Artistas, 1, kMaximoDeArtistas);
    ValidarTamanho("styles", d.Estilos, 1, kMaximoDeEstilos);
    // One source serves all three stages, so a change in one size shifts the later draws: with 8
    // artists and 12 nights, the placement starts at the 21st draw.
    TFonteAleatoria sortear(d.Semente);
    TProblema p;
    p.Regra = regra;
    // The requested number, even when the draws leave some style without an artist or a night.
    p.Estilos = d.Estilos;
    for (std::int32_t i = 0; i < d.Artistas; ++i)
        p.EstiloDoArtista.push_back(sortear(d.Estilos));
    std::vector<std::int32_t> estiloDaNoite;
    for (std::int32_t k = 0; k < d.Noites; ++k)
        estiloDaNoite.push_back(sortear(d.Estilos));
    p.Inicial = SortearColocacao(d.Casas, estiloDaNoite, d.Artistas, sortear);
    return p;
}

} // namespace

TProblema CriarProblema(const TDescricaoDaInstancia& descricao, TRegra regra)
{
    // The name must match exactly, capitals included.
    if (descricao.Nome == kInstanciaEmbutida)
        return CriarEmbutida(descricao, regra);
    if (descricao.Nome == kInstanciaGerada)
        return CriarGerada(descricao, regra);
    throw std::invalid_argument("unknown instance '" + descricao.Nome + "' (choose embutida or gerada)");
}
