// SPDX-License-Identifier: MIT
#include "VistaEmJson.h"

#include "Json.h"

// Builds one JSON object for an action in a single pass through a TJson writer: the action's
// figures, then the list of houses, then the optional search figures. The writer places the commas
// and checks nesting, so the calls must keep their order, each key directly before its value and
// each opening matched by its close. The text is taken once the outermost object is closed.
std::string ComoJson(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos)
{
    TJson j;
    j.AbrirObjeto()
        .Chave("step")
        .Inteiro(foto.passo)
        .Chave("action")
        .Cadeia(NomeDaAcao(foto.acao))
        .Chave("scenario")
        .Inteiro(foto.cenario)
        .Chave("search")
        .Inteiro(foto.busca)
        .Chave("total")
        .Inteiro(foto.total)
        .Chave("houses")
        .AbrirLista();
    // The last three columns arrive as text but are written as bare numbers. Decimal throws
    // std::invalid_argument if one does not read as a number, and then no view is returned.
    for (const TLinhaDaTabela& l : foto.linhas)
        j.AbrirObjeto()
            .Chave("casa")
            .Cadeia(l.casa)
            .Chave("nome")
            .Cadeia(l.nome)
            .Chave("diferentes")
            .Decimal(l.diferentes)
            .Chave("noites")
            .Decimal(l.noites)
            .Chave("objetivo")
            .Decimal(l.objetivo)
            .FecharObjeto();
    j.FecharLista();
    if (comResumos) {
        j.Chave("stats");
        if (resumo == nullptr)
            j.Nulo();
        else
            j.AbrirObjeto()
                .Chave("trials")
                .Inteiro(resumo->tentativas)
                .Chave("kept_equal")
                .Inteiro(resumo->mantidasIguais)
                .Chave("kept_higher")
                .Inteiro(resumo->mantidasMaiores)
                .Chave("undone")
                .Inteiro(resumo->desfeitas)
                .Chave("new_bests")
                .Inteiro(resumo->melhoras)
                .Chave("draws")
                .Inteiro(resumo->sorteios)
                .FecharObjeto();
    }
    j.FecharObjeto();
    return j.Escrito();
}
