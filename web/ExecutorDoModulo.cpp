// SPDX-License-Identifier: MIT
// The site's module: each click carried out on the session as it comes.
#include "ExecutorDasAcoes.h"

namespace {
class TExecutorDireto final : public TExecutorDasAcoes {
public:
    TFoto Executar(TSessao& sessao, TAcao acao) override { return sessao.Executar(acao); }
};
} // namespace

TExecutorDasAcoes& ExecutorDoModulo()
{
    static TExecutorDireto executor;
    return executor;
}
