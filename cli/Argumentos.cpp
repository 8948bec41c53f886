// SPDX-License-Identifier: MIT
#include "Argumentos.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "Palavras.h"

namespace {

TFormato LerFormato(const std::string& valor)
{
    if (valor == "table")
        return TFormato::Tabela;
    if (valor == "csv")
        return TFormato::Csv;
    if (valor == "json")
        return TFormato::Json;
    if (valor == "jsonl")
        return TFormato::JsonLines;
    if (valor == "none")
        return TFormato::Nenhum;
    throw EArgumentoInvalido{"unknown format '" + Legivel(valor) + "' (use table, csv, json, jsonl or none)"};
}

TFormatoDoGrafico LerFormatoDoGrafico(const std::string& arquivo)
{
    const std::size_t ponto = arquivo.rfind('.');
    std::string extensao = ponto == std::string::npos ? "" : arquivo.substr(ponto + 1);
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extensao == "png")
        return TFormatoDoGrafico::Png;
    if (extensao == "svg")
        return TFormatoDoGrafico::Svg;
    throw EArgumentoInvalido{"--plot: cannot tell the picture's format from '" + Legivel(arquivo) +
                             "' (name a .png or .svg file)"};
}

std::uint32_t LerEstado(const std::string& valor)
{
    std::uint64_t numero = 0;
    const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
    if (valor.empty() || erro != std::errc() || fim != valor.data() + valor.size() ||
        numero > std::numeric_limits<std::uint32_t>::max())
        throw EArgumentoInvalido{"--state needs a whole number from 0 to 4294967295, not '" + Legivel(valor) + "'"};
    return static_cast<std::uint32_t>(numero);
}

// The value of an option given as "--name value" or "--name=value".
std::string ValorDe(const std::string& nome, const std::string& argumento, const std::vector<std::string>& todos,
                    std::size_t& i)
{
    const std::string prefixo = nome + "=";
    std::string valor;
    if (argumento.rfind(prefixo, 0) == 0)
        valor = argumento.substr(prefixo.size());
    else if (i + 1 < todos.size())
        valor = todos[++i];
    else
        throw EArgumentoInvalido{nome + " needs a value"};
    if (valor.empty())
        throw EArgumentoInvalido{nome + " needs a value, not an empty one"};
    return valor;
}

bool Opcao(const std::string& argumento, const std::string& nome)
{
    return argumento == nome || argumento.rfind(nome + "=", 0) == 0;
}

void AcrescentarAcao(TPedido& pedido, const std::string& palavra)
{
    const std::optional<TAcao> acao = AcaoDaPalavra(palavra);
    if (!acao)
        throw EArgumentoInvalido{AcaoDesconhecida(palavra)};
    if (*acao == TAcao::Busca && pedido.acoes.empty())
        throw EArgumentoInvalido{std::string(kBuscaSemCenario)};
    pedido.acoes.push_back(*acao);
}

// What can only be judged on the whole command line.
void Conferir(const TPedido& pedido)
{
    if (pedido.ajuda || pedido.versao)
        return;
    if (pedido.arquivoDeAcoes && !pedido.acoes.empty())
        throw EArgumentoInvalido{"give the actions either on the command line or with --actions, not both"};
    if (!pedido.arquivoDeAcoes && pedido.acoes.empty())
        throw EArgumentoInvalido{"no action given"};
    if (pedido.grafico && !pedido.arquivoDeAcoes &&
        std::find(pedido.acoes.begin(), pedido.acoes.end(), TAcao::Busca) == pedido.acoes.end())
        throw EArgumentoInvalido{"--plot: nothing to plot, since no 'search' is among the actions"};
    if (pedido.rastro && pedido.grafico && *pedido.rastro == *pedido.grafico)
        throw EArgumentoInvalido{"--trace and --plot name the same file"};
}

} // namespace

TPedido LerArgumentos(const std::vector<std::string>& argumentos)
{
    TPedido pedido;
    bool opcoesAcabaram = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (opcoesAcabaram || a.empty() || a[0] != '-' || a == kPadrao)
            AcrescentarAcao(pedido, a);
        else if (a == "--")
            opcoesAcabaram = true;
        else if (a == "--help" || a == "-h")
            pedido.ajuda = true;
        else if (a == "--version")
            pedido.versao = true;
        else if (a == "--stats")
            pedido.estatisticas = true;
        else if (Opcao(a, "--format"))
            pedido.formato = LerFormato(ValorDe("--format", a, argumentos, i));
        else if (Opcao(a, "--trace"))
            pedido.rastro = ValorDe("--trace", a, argumentos, i);
        else if (Opcao(a, "--actions"))
            pedido.arquivoDeAcoes = ValorDe("--actions", a, argumentos, i);
        else if (Opcao(a, "--state"))
            pedido.estado = LerEstado(ValorDe("--state", a, argumentos, i));
        else if (Opcao(a, "--plot")) {
            pedido.grafico = ValorDe("--plot", a, argumentos, i);
            pedido.formatoDoGrafico = LerFormatoDoGrafico(*pedido.grafico);
        } else
            throw EArgumentoInvalido{"unknown option '" + Legivel(a) + "'"};
    }
    Conferir(pedido);
    return pedido;
}

std::string Uso()
{
    // Laid out for help2man, which builds the manual page from this text.
    return "Usage: casas-cli [OPTION]... ACTION...\n"
           "  or:  casas-cli [OPTION]... --actions FILE\n"
           "Replay clicks on the windows of casas over the same model, and print after each\n"
           "action what the results window shows then. Each view is written as its action\n"
           "completes.\n"
           "\n"
           "Actions:\n"
           "  scenario          a click on \"Solução Inicial\": a new scenario (the previous\n"
           "                    one ends)\n"
           "  search            a click on \"Simulate Annealing\" in the current scenario\n"
           "\n"
           "Options:\n"
           "  --format FORMAT   table (the default), csv, json (one array, written as it\n"
           "                    goes), jsonl (one object a line) or none (no views, for\n"
           "                    runs that want only the trace or the picture)\n"
           "                        casas-cli --format json scenario search\n"
           "  --stats           add a summary of each search: trials, exchanges kept and\n"
           "                    undone, new bests, draws\n"
           "                        casas-cli --stats scenario search\n"
           "  --trace FILE      write one CSV row per search trial to FILE; - is standard\n"
           "                    output (beside the table, or alone with --format none)\n"
           "                        casas-cli --trace trials.csv scenario search\n"
           "  --plot FILE       draw the run's searches into FILE, a .png or .svg picture,\n"
           "                    written whole or not at all\n"
           "                        casas-cli --plot search.png scenario search search\n"
           "  --actions FILE    read the actions from FILE, separated by blanks or lines, as\n"
           "                    they come; - is standard input; a # starts a comment to\n"
           "                    the end of its line\n"
           "                        yes scenario | head -n 1000 | casas-cli --actions -\n"
           "  --state N         start the random source at state N (0 to 4294967295)\n"
           "                    instead of 0, where the windows always start\n"
           "                        casas-cli --state 12345 scenario\n"
           "  --                end the options: every later argument is an action\n"
           "                        casas-cli --stats -- scenario search\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Exit status:\n"
           "  0  every action ran and every view was written\n"
           "  1  a failure while running: a file that cannot be read or written, a write\n"
           "     error\n"
           "  2  a usage error: a bad option, action or value, here or in the --actions file;\n"
           "     an output that is the actions file; a trace mixed with CSV or JSON views\n"
           "  130, 143  stopped by Ctrl+C or SIGTERM (a JSON array is closed first)\n";
}
