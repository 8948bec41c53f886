// SPDX-License-Identifier: MIT
#include "Argumentos.h"

namespace {

TFormato LerFormato(const std::string& valor)
{
    if (valor == "table")
        return TFormato::Tabela;
    if (valor == "csv")
        return TFormato::Csv;
    if (valor == "json")
        return TFormato::Json;
    throw EArgumentoInvalido{"unknown format '" + valor + "' (use table, csv or json)"};
}

// The value of an option given as "--name value" or "--name=value".
std::string ValorDe(const std::string& nome, const std::string& argumento, const std::vector<std::string>& todos,
                    std::size_t& i)
{
    const std::string prefixo = nome + "=";
    if (argumento.rfind(prefixo, 0) == 0)
        return argumento.substr(prefixo.size());
    if (i + 1 >= todos.size())
        throw EArgumentoInvalido{nome + " needs a value"};
    return todos[++i];
}

bool Opcao(const std::string& argumento, const std::string& nome)
{
    return argumento == nome || argumento.rfind(nome + "=", 0) == 0;
}

} // namespace

TPedido LerArgumentos(const std::vector<std::string>& argumentos)
{
    TPedido pedido;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "scenario")
            pedido.acoes.push_back(TAcao::Cenario);
        else if (a == "search") {
            if (pedido.acoes.empty())
                throw EArgumentoInvalido{"'search' needs a scenario first: start with 'scenario'"};
            pedido.acoes.push_back(TAcao::Busca);
        } else if (a == "--help" || a == "-h")
            pedido.ajuda = true;
        else if (a == "--version")
            pedido.versao = true;
        else if (a == "--stats")
            pedido.estatisticas = true;
        else if (Opcao(a, "--format"))
            pedido.formato = LerFormato(ValorDe("--format", a, argumentos, i));
        else if (Opcao(a, "--trace")) {
            std::string arquivo = ValorDe("--trace", a, argumentos, i);
            if (arquivo.empty())
                throw EArgumentoInvalido{"--trace needs a file name"};
            pedido.rastro = std::move(arquivo);
        } else if (!a.empty() && a[0] == '-')
            throw EArgumentoInvalido{"unknown option '" + a + "'"};
        else
            throw EArgumentoInvalido{"unknown action '" + a + "' (use scenario or search)"};
    }
    if (pedido.acoes.empty() && !pedido.ajuda && !pedido.versao)
        throw EArgumentoInvalido{"no action given"};
    return pedido;
}

std::string Uso()
{
    return "usage: casas-cli [--format table|csv|json] [--trace FILE] [--stats] ACTION...\n"
           "  ACTION is 'scenario' (a click on \"Solução Inicial\": a new scenario) or\n"
           "  'search' (a click on \"Simulate Annealing\" in the current scenario).\n"
           "  After each action it prints what the results window shows then.\n"
           "  --format FORMAT  table (default), csv or json\n"
           "  --trace FILE     write one CSV row per search trial to FILE\n"
           "  --stats          print a summary of each search\n"
           "  --help, --version\n";
}
