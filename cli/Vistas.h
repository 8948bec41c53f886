// SPDX-License-Identifier: MIT
// How casas-cli streams the session's views to standard output in the format asked for: an
// aligned table for a terminal, or CSV, JSON or JSON Lines for programs (the views themselves are
// the session's, in session/).
#pragma once

#include <string_view>

#include "Argumentos.h"
#include "Escritor.h"
#include "Sessao.h"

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
