// SPDX-License-Identifier: MIT
// How casas-cli writes what the results window shows: an aligned table for a terminal, or CSV,
// JSON or JSON Lines for programs; and the per-trial trace as CSV.
#pragma once

#include <string>
#include <string_view>

#include "Argumentos.h"
#include "Escritor.h"
#include "Sessao.h"

// An action's view, aligned for a terminal; with a search summary when one is given.
std::string ComoTabela(const TFoto& foto, const TResumoDaBusca* resumo);

// A search's figures in a line of text, as the table shows them under its view.
std::string ResumoDaBusca(const TResumoDaBusca& resumo);

// The CSV header, and the rows (one per house) of an action's view. With summaries, each row
// of a search also carries that search's figures.
std::string CabecalhoCsv(bool comResumos);
std::string ComoCsv(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos);

// One action's view as a JSON object.
std::string ComoJson(const TFoto& foto, const TResumoDaBusca* resumo);

// The trace's CSV header and one row per trial.
std::string CabecalhoDoRastro();
std::string ComoRastro(const TLinhaDeRastro& linha);

// Writes the views of a run in one format as each action completes, each flushed at once: a
// CSV header first, a JSON array opened first and closed at the end, a JSON object a line, or
// nothing at all.
class TVistas {
public:
    TVistas(TEscritor& saida, TFormato formato, bool comResumos);

    void Comecar();
    void Escrever(const TFoto& foto, const TResumoDaBusca* resumo);
    void Terminar();
    // What standard output still needs, were the run to stop now, to parse in its format.
    std::string_view Fechamento() const;

private:
    TEscritor& saida_;
    TFormato formato_;
    bool comResumos_;
    bool primeira_ = true;
};
