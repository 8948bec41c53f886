// SPDX-License-Identifier: MIT
#include "LaboratorioDaPagina.h"

#include <stdexcept>
#include <string_view>

#include "ComparacaoDoLaboratorio.h"
#include "PedidoDoLaboratorio.h"
#include "SaidaDoLaboratorio.h"

namespace {

// The page's names for the companion's options. The choices go through the companion's own
// reading of its command line, so the page and the companion check them alike.
struct TEscolhaConhecida {
    std::string_view nome;
    std::string_view opcao;
};
constexpr TEscolhaConhecida kEscolhas[] = {
    {"instancia", "--instance"}, {"casas", "--houses"},     {"noites", "--nights"},
    {"artistas", "--artists"},   {"estilos", "--styles"},   {"sementeDaInstancia", "--instance-seed"},
    {"regra", "--rule"},         {"esquema", "--schedule"}, {"tipo", "--run"},
    {"sementes", "--seeds"},
};

std::string_view OpcaoDaEscolha(const std::string& nome)
{
    for (const TEscolhaConhecida& e : kEscolhas)
        if (e.nome == nome)
            return e.opcao;
    std::string validas;
    for (const TEscolhaConhecida& e : kEscolhas)
        validas += (validas.empty() ? "" : ", ") + std::string(e.nome);
    throw std::invalid_argument("unknown choice '" + nome + "' (choose " + validas + ")");
}

} // namespace

std::string CompararNaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas)
{
    std::vector<std::string> argumentos;
    for (const TEscolhaDoLaboratorio& e : escolhas) {
        argumentos.emplace_back(OpcaoDaEscolha(e.nome));
        argumentos.push_back(e.valor);
    }
    argumentos.insert(argumentos.end(), {"--format", "csv"});
    TPedidoDoLaboratorio pedido;
    try {
        pedido = LerPedidoDoLaboratorio(argumentos);
    } catch (const EPedidoInvalido& e) {
        throw std::invalid_argument(e.mensagem);
    }
    // The page has one thread; the bytes are the same on any number of them.
    return EscreverComparacao(Comparar(pedido, 1), pedido);
}
