// SPDX-License-Identifier: MIT
// The table view on an 80-column terminal: every line fits, and the wrapped header and summary
// lose nothing of their texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "LinhasDeTexto.h"
#include "Random.h"
#include "Sessao.h"
#include "Tabela.h"
#include "VistaEmTabela.h"

namespace {

// A line as characters, so that columns on a terminal are indices ("N°" is two, not three).
std::u32string Caracteres(const std::string& texto)
{
    std::u32string caracteres;
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t ponto = n == 1 ? char32_t{c} : char32_t{c} & (0xffu >> (n + 1));
        for (std::size_t k = 1; k < n; ++k)
            ponto = (ponto << 6) | (static_cast<unsigned char>(texto[i + k]) & 0x3fu);
        caracteres.push_back(ponto);
        i += n;
    }
    return caracteres;
}

std::string Utf8(const std::u32string& caracteres)
{
    std::string texto;
    for (const char32_t c : caracteres) {
        if (c < 0x80) {
            texto += static_cast<char>(c);
        } else {
            texto += static_cast<char>(0xc0 | (c >> 6));
            texto += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return texto;
}

std::string SemBrancosNasPontas(std::string texto)
{
    texto.erase(texto.find_last_not_of(' ') + 1);
    texto.erase(0, texto.find_first_not_of(' '));
    return texto;
}

// A summary whose figures are as wide as they can be.
TResumoDaBusca ResumoLargo()
{
    constexpr int kMaior = std::numeric_limits<int>::max();
    return {kMaior, kMaior, kMaior, kMaior, kMaior, kMaior, kMaior, std::numeric_limits<std::int64_t>::max()};
}

// A search's view of the built-in instance, with the widest summary.
std::string TabelaLarga()
{
    RandomState = 0;
    TSessao sessao;
    sessao.Executar(TAcao::Cenario);
    const TFoto foto = sessao.Executar(TAcao::Busca);
    const TResumoDaBusca resumo = ResumoLargo();
    return ComoTabela(foto, &resumo);
}

TEST(TabelaNoTerminal, EveryLineFits80Columns)
{
    for (const std::string& linha : Linhas(TabelaLarga()))
        EXPECT_LE(Caracteres(linha).size(), 80u) << linha;
}

TEST(TabelaNoTerminal, TheWrappedHeaderReadsAsTheWindowsHeader)
{
    const std::vector<std::string> linhas = Linhas(TabelaLarga());
    // Where each column starts: after two blanks, on the first house's row.
    std::size_t primeiraCasa = 1;
    while (primeiraCasa < linhas.size() && linhas[primeiraCasa].rfind("Casa 0", 0) != 0)
        ++primeiraCasa;
    ASSERT_LT(primeiraCasa, linhas.size());
    const std::u32string casa = Caracteres(linhas[primeiraCasa]);
    std::vector<std::size_t> inicios{0};
    for (std::size_t i = 2; i < casa.size(); ++i)
        if (casa[i] != ' ' && casa[i - 1] == ' ' && casa[i - 2] == ' ')
            inicios.push_back(i);
    ASSERT_EQ(inicios.size(), 5u) << linhas[primeiraCasa];
    inicios.push_back(std::u32string::npos);

    // Each column's header lines, read top to bottom and joined by blanks.
    std::vector<std::string> cabecalho(5);
    for (std::size_t l = 1; l < primeiraCasa; ++l) {
        const std::u32string linha = Caracteres(linhas[l]);
        for (std::size_t c = 0; c < 5; ++c) {
            if (inicios[c] >= linha.size())
                continue;
            const std::string parte = SemBrancosNasPontas(Utf8(linha.substr(inicios[c], inicios[c + 1] - inicios[c])));
            if (!parte.empty())
                cabecalho[c] += (cabecalho[c].empty() ? "" : " ") + parte;
        }
    }
    for (std::size_t c = 0; c < 5; ++c)
        EXPECT_EQ(cabecalho[c], kCabecalhoDaTabela.Colunas()[c]);
    EXPECT_GT(primeiraCasa, 2u) << "the header needs more than one line to fit";
}

TEST(TabelaNoTerminal, TheWrappedSummaryReadsAsTheSummary)
{
    const std::vector<std::string> linhas = Linhas(TabelaLarga());
    std::size_t inicio = 0;
    while (inicio < linhas.size() && linhas[inicio].rfind("search ", 0) != 0)
        ++inicio;
    ASSERT_LT(inicio, linhas.size());
    std::string resumo = linhas[inicio];
    for (std::size_t l = inicio + 1; l < linhas.size(); ++l) {
        EXPECT_EQ(linhas[l].rfind("  ", 0), 0u) << "a further line is indented: " << linhas[l];
        resumo += " " + SemBrancosNasPontas(linhas[l]);
    }
    EXPECT_GT(linhas.size() - inicio, 1u);
    EXPECT_EQ(resumo + "\n", ResumoDaBusca(ResumoLargo()));
}

} // namespace
