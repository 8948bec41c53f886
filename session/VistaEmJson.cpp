// SPDX-License-Identifier: MIT
#include "VistaEmJson.h"

#include "Json.h"

std::string ComoJson(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos)
{
    TJson j;
    j.AbrirObjeto()
        .Chave("step")
        .Numero(foto.passo)
        .Chave("action")
        .Texto(NomeDaAcao(foto.acao))
        .Chave("scenario")
        .Numero(foto.cenario)
        .Chave("search")
        .Numero(foto.busca)
        .Chave("total")
        .Numero(foto.total)
        .Chave("houses")
        .AbrirLista();
    for (const TLinhaDaTabela& l : foto.linhas)
        j.AbrirObjeto()
            .Chave("casa")
            .Texto(l.casa)
            .Chave("nome")
            .Texto(l.nome)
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
                .Numero(resumo->tentativas)
                .Chave("kept_equal")
                .Numero(resumo->mantidasIguais)
                .Chave("kept_higher")
                .Numero(resumo->mantidasMaiores)
                .Chave("undone")
                .Numero(resumo->desfeitas)
                .Chave("new_bests")
                .Numero(resumo->melhoras)
                .Chave("draws")
                .Numero(resumo->sorteios)
                .FecharObjeto();
    }
    j.FecharObjeto();
    return j.Escrito();
}
