// SPDX-License-Identifier: MIT
#include "VistaEmTabela.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "TextoEmPedacos.h"

namespace {

// Columns on a terminal: one per character, however many bytes UTF-8 gives it.
std::size_t Largura(std::string_view texto)
{
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text broken into lines of at most `largura` columns, only where `separador` stands (" ", or
// ", " to keep a list's items whole; a comma stays at the end of its line). A piece wider than
// that stands alone on its line.
std::vector<std::string> Quebrar(std::string_view texto, std::size_t largura, std::string_view separador = " ")
{
    const std::string_view fimDoPedaco = separador.substr(0, separador.find_last_not_of(' ') + 1);
    std::vector<std::string> linhas{""};
    while (!texto.empty()) {
        const std::size_t fim = texto.find(separador);
        std::string pedaco(texto.substr(0, fim));
        if (fim == std::string_view::npos) {
            texto = {};
        } else {
            pedaco += fimDoPedaco;
            texto.remove_prefix(fim + separador.size());
        }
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

} // namespace

std::string ResumoDaBusca(const TResumoDaBusca& r)
{
    TTextoEmPedacos s;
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
    std::vector<std::array<std::string, 5>> linhas(linhasDoCabecalho);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t l = 0; l < cabecalho[c].size(); ++l)
            linhas[l][c] = cabecalho[c][l];
    for (const TLinhaDaTabela& casa : foto.linhas) {
        const auto colunas = casa.Colunas();
        linhas.push_back({std::string(colunas[0]), std::string(colunas[1]), std::string(colunas[2]),
                          std::string(colunas[3]), std::string(colunas[4])});
    }
    std::array<std::size_t, 5> larguras{};
    for (const auto& linha : linhas)
        for (std::size_t c = 0; c < 5; ++c)
            larguras[c] = std::max(larguras[c], Largura(linha[c]));

    TTextoEmPedacos s;
    s << "scenario " << foto.cenario << ", after " << NomeDaAcao(foto.acao);
    if (foto.acao == TAcao::Busca)
        s << " " << foto.busca;
    s << ": total " << foto.total << "\n";
    for (const auto& linha : linhas) {
        std::string texto;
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
        const std::vector<std::string> partes = Quebrar(resumoEmLinha, kLarguraDoTerminal - 2, ", ");
        for (std::size_t i = 0; i < partes.size(); ++i)
            s << (i == 0 ? "" : "  ") << partes[i] << "\n";
    }
    return s.str();
}
