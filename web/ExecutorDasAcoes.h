// SPDX-License-Identifier: MIT
// Where the page's clicks are carried out on the run's session. The page's session takes one and
// leaves every click to it; each module the page can load links exactly one, given by
// ExecutorDoModulo(): the site's module carries each click out as it comes (ExecutorDoModulo.cpp),
// while the module the page's tests build for themselves links one that can fail a search, so
// that a failure reaches the page as the program's own would and the site's module has no way to
// make one.
#pragma once

#include "Acao.h"
#include "Sessao.h"

class TExecutorDasAcoes {
public:
    virtual ~TExecutorDasAcoes() = default;
    // The view after `acao` on `sessao`; what it throws reaches the page as the click's failure.
    virtual TFoto Executar(TSessao& sessao, TAcao acao) = 0;
};

// The executor of every session of this module.
TExecutorDasAcoes& ExecutorDoModulo();
