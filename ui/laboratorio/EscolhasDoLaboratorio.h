// SPDX-License-Identifier: MIT
// The laboratory window's choices, read from what its fields hold: the instance, the rule, the
// schedule, the kind of run and its seed. Whatever is typed is checked here, before anything
// runs, and refused with one sentence in the window's language naming the field and what it
// needs; a refusal changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "EsquemaDaBusca.h"
#include "InstanciaDoLaboratorio.h"

// The fields' texts as typed.
struct TCamposDoLaboratorio {
    bool gerada = false;
    QString sementeDaInstancia, casas, noites, artistas, estilos;
    TRegra regra = TRegra::Repeticao;
    QString inicial, final, alfa, iteracoes, pesoEstilo, pesoPenalidade;
    TTipoDeCorrida tipo = TTipoDeCorrida::Recozimento;
    QString sementeDaCorrida;
};

struct TEscolhasDoLaboratorio {
    TDescricaoDaInstancia instancia;
    TRegra regra = TRegra::Repeticao;
    TEsquema esquema;
    TTipoDeCorrida tipo = TTipoDeCorrida::Recozimento;
    std::uint32_t semente = 0;
};

// A refusal, in the window's language.
struct ERecusaDoLaboratorio {
    QString mensagem;
};

// Throws ERecusaDoLaboratorio for the first field that cannot be taken.
TEscolhasDoLaboratorio LerEscolhas(const TCamposDoLaboratorio& campos);
// A schedule as the companion writes it ("inicial=1000,final=1,..." or "padrao"), one per line
// of the comparison's list; throws ERecusaDoLaboratorio naming the line.
std::vector<TEsquema> LerEsquemas(const QStringList& linhas);
// The number of seeds to compare, 1 to kMaximoDeSementes.
inline constexpr std::int64_t kMaximoDeSementes = 10000;
std::uint32_t LerSementes(const QString& texto);
// The fields of a schedule, written as the companion writes its values.
QStringList CamposDoEsquema(const TEsquema& esquema);
