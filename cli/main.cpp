// SPDX-License-Identifier: MIT
// casas-cli: the program's figures on a terminal. It replays clicks on the windows' two
// buttons over the same model, prints after each what the results window would show, and can
// trace every search trial and sum up every search.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Argumentos.h"
#include "Saida.h"
#include "Sessao.h"

namespace {

int Recusar(const std::string& mensagem)
{
    std::cerr << "casas-cli: " << mensagem << "\n" << Uso();
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    TPedido pedido;
    try {
        pedido = LerArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EArgumentoInvalido& e) {
        return Recusar(e.mensagem);
    }
    if (pedido.ajuda) {
        std::cout << Uso();
        return 0;
    }
    if (pedido.versao) {
        std::cout << "casas-cli " << CASAS_VERSION << "\n";
        return 0;
    }

    std::ofstream rastro;
    if (pedido.rastro) {
        rastro.open(*pedido.rastro, std::ios::binary | std::ios::trunc);
        if (!rastro)
            return Recusar("cannot write the trace file '" + *pedido.rastro + "': " + std::strerror(errno));
        rastro << CabecalhoDoRastro();
    }

    TSessao sessao(pedido.rastro ? [&rastro](const TLinhaDeRastro& l) { rastro << ComoRastro(l); }
                                 : std::function<void(const TLinhaDeRastro&)>());
    std::ostringstream saida;
    if (pedido.formato == TFormato::Csv)
        saida << CabecalhoCsv(pedido.estatisticas);
    if (pedido.formato == TFormato::Json)
        saida << "[";
    for (std::size_t i = 0; i < pedido.acoes.size(); ++i) {
        const TFoto foto = sessao.Executar(pedido.acoes[i]);
        const TResumoDaBusca* resumo =
            pedido.estatisticas && foto.acao == TAcao::Busca ? &sessao.Resumos().back() : nullptr;
        switch (pedido.formato) {
        case TFormato::Tabela:
            saida << (i == 0 ? "" : "\n") << ComoTabela(foto, resumo);
            break;
        case TFormato::Csv:
            saida << ComoCsv(foto, resumo, pedido.estatisticas);
            break;
        case TFormato::Json:
            saida << (i == 0 ? "\n  " : ",\n  ") << ComoJson(foto, resumo);
            break;
        }
    }
    if (pedido.formato == TFormato::Json)
        saida << "\n]\n";

    if (rastro.is_open()) {
        rastro.close();
        if (!rastro)
            return Recusar("could not finish writing the trace file '" + *pedido.rastro + "'");
    }
    std::cout << saida.str();
    return std::cout ? 0 : 1;
}
