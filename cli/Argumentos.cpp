// SPDX-License-Identifier: MIT
#include "Argumentos.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "Palavras.h"
#include "Parecido.h"
#include "Versao.h"

namespace {

// Every option, as --help lists them; a mistyped one is held against these.
constexpr std::string_view kOpcoes[] = {"--format", "--stats", "--trace", "--plot",   "--actions",
                                        "--state",  "--quiet", "--help",  "--version"};
// The list serves the error message alone: LerFormato accepts a name through its own comparisons
// and uses this table to suggest one. A new format has to be added to both, and to the names
// written out in the message and in Uso.
constexpr std::string_view kFormatos[] = {"table", "csv", "json", "jsonl", "none"};

// Matching is exact, capitals included: "csv" is accepted, while "CSV" falls through the
// comparisons and is refused with a suggestion. Nothing is returned for an unknown name; the
// function leaves by throwing.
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
    // Formats are named in lower case; the same name in capitals is surely the one meant.
    std::string minusculo = valor;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which the bytes of accented letters have wherever char is signed.
    std::transform(minusculo.begin(), minusculo.end(), minusculo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An exact name has already returned above, so finding the lowered copy in the list means that
    // the letters' case was the only difference, as with "JSON".
    const bool soAsMaiusculas = std::find(std::begin(kFormatos), std::end(kFormatos), minusculo) != std::end(kFormatos);
    // Both branches give text ready to append, with its own leading blank. The near-miss search
    // gets the value as typed, and an empty result from it means there is nothing to suggest.
    const std::string parecido =
        soAsMaiusculas ? " (did you mean '" + minusculo + "'?)" : VoceQuisDizer(valor, kFormatos);
    // A suggestion takes the place of the full list of names; the two are never shown together.
    throw EArgumentoInvalido{"unknown format '" + Legivel(valor) + "'" +
                             (parecido.empty() ? " (use table, csv, json, jsonl or none)" : parecido)};
}

// The extension alone decides, in any case: "busca.PNG" gives Png and "a.b.svg" gives Svg. The
// file is not opened here. A lone "-" has no extension, so --plot cannot be sent to standard
// output the way --trace can.
TFormatoDoGrafico LerFormatoDoGrafico(const std::string& arquivo)
{
    const std::size_t ponto = arquivo.rfind('.');
    // A name without a dot needs its own case: npos + 1 wraps round to 0, and substr(0) would
    // return the whole name, so a file called just "png" would pass as a PNG picture.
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

// Decimal digits and nothing else: from_chars skips no blanks, takes no plus sign, and refuses a
// minus for an unsigned type. Leading zeros are harmless, so "007" is 7.
std::uint32_t LerEstado(const std::string& valor)
{
    std::uint64_t numero = 0;
    const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
    // The end pointer must reach the end of the text, or "12x" would be read as 12. The 64-bit
    // number lets 4294967296 parse and then fail the limit here; a number too long even for 64
    // bits is caught by the error code.
    if (valor.empty() || erro != std::errc() || fim != valor.data() + valor.size() ||
        numero > std::numeric_limits<std::uint32_t>::max())
        throw EArgumentoInvalido{"--state needs a whole number from 0 to 4294967295, not '" + Legivel(valor) + "'"};
    return static_cast<std::uint32_t>(numero);
}

// The value of an option given as "--name value" or "--name=value".
std::string ValorDe(const std::string& nome, const std::string& argumento, const std::vector<std::string>& todos,
                    std::size_t& i)
{
    // The "=" is part of the prefix, so it is cut off along with the name: "--trace=t.csv" yields
    // "t.csv" and leaves i alone. In the two-word form i moves on to the value, and since the
    // caller shares that index, its loop does not read "t.csv" again as an action.
    const std::string prefixo = nome + "=";
    std::string valor;
    if (argumento.rfind(prefixo, 0) == 0)
        valor = argumento.substr(prefixo.size());
    else if (i + 1 < todos.size())
        valor = todos[++i];
    else
        throw EArgumentoInvalido{nome + " needs a value"};
    // "--trace --stats" is an option forgotten its value far more often than a file so named; the
    // '=' form, or "./--stats", says a file is meant. "-" alone is standard input or output.
    if (argumento.rfind(prefixo, 0) != 0 && valor.size() > 1 && valor[0] == '-')
        // The value is shown once: a message stays short however long the word.
        throw EArgumentoInvalido{nome + " needs a value, and '" + Legivel(valor) + "' looks like an option (write " +
                                 nome + "=VALUE for a value that starts with '-')"};
    // Reached by "--trace=" as well as by an empty word after the option. Callers can therefore
    // count on at least one character.
    if (valor.empty())
        throw EArgumentoInvalido{nome + " needs a value, not an empty one"};
    return valor;
}

// The name must be whole or followed by "=". A bare prefix test would take "--formato" for
// --format; this way it goes on to the unknown-option message. Shortened names such as "--form"
// are not accepted either.
bool Opcao(const std::string& argumento, const std::string& nome)
{
    return argumento == nome || argumento.rfind(nome + "=", 0) == 0;
}

// Takes one word of the command line and keeps the order given, since a search works on the
// scenario before it. Words from an --actions file do not pass through here.
void AcrescentarAcao(TPedido& pedido, const std::string& palavra)
{
    const std::optional<TAcao> acao = AcaoDaPalavra(palavra);
    if (!acao)
        throw EArgumentoInvalido{AcaoDesconhecida(palavra)};
    // Looking for an empty list is enough: as a search cannot be the first action, a list that
    // holds anything begins with a scenario. "search scenario" is refused at its first word,
    // "scenario search search" is accepted.
    if (*acao == TAcao::Busca && pedido.acoes.empty())
        throw EArgumentoInvalido{std::string(kBuscaSemCenario)};
    pedido.acoes.push_back(*acao);
}

// What can only be judged on the whole command line.
// Short options, none of which takes a value, alone or together ("-q", "-qh"), as getopt takes
// them; false for anything else.
bool LerCurtas(const std::string& argumento, TPedido& pedido)
{
    // The whole word is judged before any flag is set, so "-qx" changes nothing and is reported as
    // an unknown option. Long options fail here too, because their second dash is not among the
    // letters, and a lone "-" is too short.
    if (argumento.size() < 2 || argumento[0] != '-' || argumento.find_first_not_of("hq", 1) != std::string::npos)
        return false;
    // The test above has left only h and q, so whatever is not h is q. Another letter would need a
    // place both in that set and in this choice. Repeating a letter has no further effect.
    for (const char letra : argumento.substr(1))
        (letra == 'h' ? pedido.ajuda : pedido.silencioso) = true;
    return true;
}

// Runs after the last argument has been read, because these rules relate options to each other and
// the options may come in any order.
void Conferir(const TPedido& pedido)
{
    // Help and version need no action, so the remaining rules are waived for them. Errors met
    // while reading still count: "--help --nada" has thrown before this point.
    if (pedido.ajuda || pedido.versao)
        return;
    // Together with the next test this leaves exactly one source of actions: the command line or
    // the file.
    if (pedido.arquivoDeAcoes && !pedido.acoes.empty())
        throw EArgumentoInvalido{"give the actions either on the command line or with --actions, not both"};
    if (!pedido.arquivoDeAcoes && pedido.acoes.empty())
        throw EArgumentoInvalido{"no action given"};
    // With --actions the words have not been read yet, so whether a search is among them cannot be
    // told here and the rule is left out.
    if (pedido.grafico && !pedido.arquivoDeAcoes &&
        std::find(pedido.acoes.begin(), pedido.acoes.end(), TAcao::Busca) == pedido.acoes.end())
        throw EArgumentoInvalido{"--plot: nothing to plot, since no 'search' is among the actions"};
    // The names are compared as written, without consulting the file system. Both options must
    // have been given before the values are dereferenced.
    if (pedido.rastro && pedido.grafico && *pedido.rastro == *pedido.grafico)
        throw EArgumentoInvalido{"--trace and --plot name the same file"};
}

} // namespace

// Reads from left to right and stops at the first argument that is wrong. Options and actions may
// be mixed, and when an option that takes a value is repeated, the last value stands.
TPedido LerArgumentos(const std::vector<std::string>& argumentos)
{
    TPedido pedido;
    bool opcoesAcabaram = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // Testing for an empty word comes before looking at its first character. Once "--" has
        // been seen, every word is an action, even one beginning with a dash or a second "--".
        if (opcoesAcabaram || a.empty() || a[0] != '-' || a == kPadrao)
            AcrescentarAcao(pedido, a);
        else if (a == "--")
            opcoesAcabaram = true;
        else if (a == "--help")
            pedido.ajuda = true;
        else if (LerCurtas(a, pedido))
            continue;
        else if (a == "--version")
            pedido.versao = true;
        else if (a == "--stats")
            pedido.estatisticas = true;
        else if (a == "--quiet")
            pedido.silencioso = true;
        else if (Opcao(a, "--format"))
            pedido.formato = LerFormato(ValorDe("--format", a, argumentos, i));
        else if (Opcao(a, "--trace"))
            pedido.rastro = ValorDe("--trace", a, argumentos, i);
        else if (Opcao(a, "--actions"))
            pedido.arquivoDeAcoes = ValorDe("--actions", a, argumentos, i);
        else if (Opcao(a, "--state"))
            pedido.estado = LerEstado(ValorDe("--state", a, argumentos, i));
        else if (Opcao(a, "--plot")) {
            // Name and format are set together, so after a repeated --plot the format still
            // belongs to the name that was kept.
            pedido.grafico = ValorDe("--plot", a, argumentos, i);
            pedido.formatoDoGrafico = LerFormatoDoGrafico(*pedido.grafico);
        } else
            throw EArgumentoInvalido{"unknown option '" + Legivel(a) + "'" +
                                     VoceQuisDizer(std::string_view(a).substr(0, a.find('=')), kOpcoes)};
    }
    Conferir(pedido);
    return pedido;
}

// The text states by hand what the code above enforces, such as the option names, the formats and
// the limits of --state, so a change there has to be made here too.
std::string Uso()
{
    // Laid out for help2man, which builds the manual page from this text: "Options:",
    // "Environment:", "Files:" and "Examples:" become sections of their own, "Exit status:" is
    // made one, and the "Report bugs" paragraph closes the page. No line is wider than 80
    // columns.
    std::string uso = "Usage: casas-cli [OPTION]... ACTION...\n"
                      "  or:  casas-cli [OPTION]... --actions FILE\n"
                      "  or:  casas-cli lab [LAB OPTION]... (the search's laboratory: see its --help)\n"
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
                      "  --stats           add a summary of each search: trials, exchanges kept and\n"
                      "                    undone, new bests, draws (on standard error with\n"
                      "                    --format none)\n"
                      "  --trace FILE      write one CSV row per search trial to FILE; - is standard\n"
                      "                    output (beside the table, or alone with --format none)\n"
                      "  --plot FILE       draw the run's searches into FILE, a .png or .svg picture,\n"
                      "                    written whole or not at all\n"
                      "  --actions FILE    read the actions from FILE, separated by blanks or lines, as\n"
                      "                    they come; - is standard input; a # starts a comment to\n"
                      "                    the end of its line\n"
                      "  --state N         start the random source at state N (0 to 4294967295)\n"
                      "                    instead of 0, where the windows always start\n"
                      "  -q, --quiet       draw no progress line (a long run draws one on standard\n"
                      "                    error when it is a terminal)\n"
                      "  -h, --help        show this help and exit\n"
                      "  --version         show the version, the copyright and the licence, and exit\n"
                      "  --                end the options: every later argument is an action\n"
                      "\n"
                      "Exit status:\n"
                      "  0                 every action ran and every view was written\n"
                      "  1                 a failure while running: a file that cannot be read or\n"
                      "                    written, a write error\n"
                      "  2                 a usage error: a bad option, action or value, here or in\n"
                      "                    the --actions file; an output that is the actions file; a\n"
                      "                    trace mixed with CSV or JSON views\n"
                      "  128+N             ended by signal N: SIGHUP (129), Ctrl+C (130), SIGQUIT\n"
                      "                    (131), SIGPIPE (141) or SIGTERM (143); a JSON array is\n"
                      "                    closed and a picture's temporary file removed first\n"
                      "\n"
                      "Environment:\n"
                      "  TERM              no progress line is drawn where it is dumb or unset\n"
                      "  DISPLAY           not needed: pictures are drawn off screen\n"
                      "\n";
    // The library's path is a string fixed at build time, which the preprocessor cannot compare,
    // so its first character is tested at run time. When the path is empty, the "Files:" section
    // is left out and the examples follow directly.
    if (*CASAS_BIBLIOTECA_DO_GRAFICO != '\0')
        uso += "Files:\n"
               "  " CASAS_BIBLIOTECA_DO_GRAFICO "\n"
               "                    the picture's library, loaded for --plot alone; casas-cli\n"
               "                    looks for it in " CASAS_PASTA_DO_GRAFICO " beside its\n"
               "                    own folder, and nowhere else\n"
               "\n";
    uso += "Examples:\n"
           "  casas-cli --stats scenario search\n"
           "                    the first scenario, one search, and its summary\n"
           "  casas-cli --format json scenario search\n"
           "                    the same views as one JSON array\n"
           "  casas-cli --trace trials.csv scenario search\n"
           "                    every trial of the search, as CSV rows in trials.csv\n"
           "  casas-cli --plot search.png --format none scenario search search\n"
           "                    no views: a picture of two searches\n"
           "  yes scenario | head -n 1000 | casas-cli --actions - --format csv\n"
           "                    a thousand scenarios read from a pipe, as CSV\n"
           "  casas-cli --state 12345 scenario\n"
           "                    a scenario from another start of the random source\n"
           "  casas-cli --stats -- scenario search\n"
           "                    after --, every argument is an action\n"
           "\n"
           "Report bugs to: <" CASAS_RELATOS ">\n"
           "Casas home page: <" CASAS_PAGINA ">\n";
    return uso;
}

// The pieces are adjacent string literals joined by the compiler, so the CASAS_ macros must expand
// to literals; a variable in their place would not compile.
std::string Versao()
{
    return "casas-cli " CASAS_VERSION "\n"
           "Copyright (C) " CASAS_COPYRIGHT "\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
