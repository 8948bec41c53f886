// SPDX-License-Identifier: MIT
#include "Vistas.h"

#include "VistaEmCsv.h"
#include "VistaEmJson.h"
#include "VistaEmTabela.h"

// Streams each action's view in the chosen format, flushing after every write. Comecar comes
// first, then Escrever for each action, then Terminar; primeira_ carries between them whether a
// view has gone out, which settles the separators and how a JSON array closes.
TVistas::TVistas(TEscritor& saida, TFormato formato, bool comResumos)
    : saida_(saida), formato_(formato), comResumos_(comResumos)
{
}

void TVistas::Comecar()
{
    if (formato_ == TFormato::Csv)
        saida_.Escrever(CabecalhoCsv(comResumos_));
    if (formato_ == TFormato::Json)
        saida_.Escrever("[");
    saida_.Descarregar();
}

void TVistas::Escrever(const TFoto& foto, const TResumoDaBusca* resumo)
{
    switch (formato_) {
    case TFormato::Tabela:
        saida_.Escrever((primeira_ ? "" : "\n") + ComoTabela(foto, resumo));
        break;
    case TFormato::Csv:
        saida_.Escrever(ComoCsv(foto, resumo, comResumos_));
        break;
    case TFormato::Json:
        // The comma goes before each later object, not after the earlier one, so the array can be
        // closed after any view.
        saida_.Escrever((primeira_ ? "\n  " : ",\n  ") + ComoJson(foto, resumo, comResumos_));
        break;
    case TFormato::JsonLines:
        saida_.Escrever(ComoJson(foto, resumo, comResumos_) + "\n");
        break;
    case TFormato::Nenhum:
        break;
    }
    primeira_ = false;
    saida_.Descarregar();
}

std::string_view TVistas::Fechamento() const
{
    if (formato_ != TFormato::Json)
        return "";
    // With no views the array closes on its opening line, as [].
    return primeira_ ? "]\n" : "\n]\n";
}

void TVistas::Terminar()
{
    saida_.Escrever(Fechamento());
    saida_.Descarregar();
}
