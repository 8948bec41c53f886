// SPDX-License-Identifier: MIT
// The executor of the module the page's tests build for themselves: each click carried out as
// the site's module carries it out, except that a test can make the next search fail with a text
// of its own, before it draws anything, as the program's own failures do (a search with no
// scenario open). JavaScript reaches it as falharNaProximaBusca(texto), on the module and, through
// falhas.js, on the page's global object.
#include <emscripten/bind.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "ExecutorDasAcoes.h"

namespace {

class TExecutorQueFalha final : public TExecutorDasAcoes {
public:
    void FalharNaProximaBusca(const std::string& texto) { falha_ = texto; }

    TFoto Executar(TSessao& sessao, TAcao acao) override
    {
        if (acao == TAcao::Busca && falha_) {
            const std::string texto = std::move(*falha_);
            falha_.reset();
            throw std::runtime_error(texto);
        }
        return sessao.Executar(acao);
    }

private:
    std::optional<std::string> falha_;
};

TExecutorQueFalha& Executor()
{
    static TExecutorQueFalha executor;
    return executor;
}

void FalharNaProximaBusca(const std::string& texto)
{
    Executor().FalharNaProximaBusca(texto);
}

} // namespace

TExecutorDasAcoes& ExecutorDoModulo()
{
    return Executor();
}

EMSCRIPTEN_BINDINGS(falhas)
{
    emscripten::function("falharNaProximaBusca", &FalharNaProximaBusca);
}
