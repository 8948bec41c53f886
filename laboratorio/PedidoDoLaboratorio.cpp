// SPDX-License-Identifier: MIT
#include "PedidoDoLaboratorio.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

// Turns the words that follow "lab" into a request, or throws EPedidoInvalido with a message at
// the first one it cannot use. LerPedidoDoLaboratorio walks the words as an option and its value,
// and the small helpers above it turn each value into a number in a range, a name from a table or
// a list entry kept once. Only after the whole walk does it settle what depends on several options
// together: the instance's name, the default schedule and kind, whether the problem can be built,
// and the total of trials, which needs those defaults already in place.
template <class T> T Inteiro(const std::string& opcao, const std::string& texto, T minimo, T maximo)
{
    T valor{};
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // from_chars stops at the first character it cannot use, so comparing fim with the end refuses
    // "12x" as well as "x". It takes no leading space or plus sign, reports an overflow through
    // erro, and for an unsigned T refuses "-1" instead of wrapping it.
    if (erro != std::errc() || fim != texto.data() + texto.size() || texto.empty() || valor < minimo || valor > maximo)
        throw EPedidoInvalido{opcao + " needs a whole number from " + std::to_string(minimo) + " to " +
                              std::to_string(maximo) + ", got '" + texto + "'"};
    return valor;
}

// Finds the value that a table gives to a name. The refusal lists the names from that same table,
// in its order, so a new entry shows up in the message by itself.
template <class T, std::size_t N>
T PeloNome(const std::string& opcao, const TNomes<T, N>& nomes, const std::string& nome)
{
    if (const auto valor = ValorNaTabela(nomes, nome))
        return *valor;
    std::string validos;
    for (const auto& par : nomes)
        validos += (validos.empty() ? "" : ", ") + std::string(par.second);
    throw EPedidoInvalido{"unknown " + opcao + " '" + nome + "' (choose " + validos + ")"};
}

// Adds a value once: a row asked for twice is still one row.
template <class T> void AdicionarUmaVez(std::vector<T>& valores, const T& valor, bool (*igual)(const T&, const T&))
{
    // A linear walk that leaves the first occurrence where it stands, so rows keep the order in
    // which they were first asked for.
    for (const T& v : valores)
        if (igual(v, valor))
            return;
    valores.push_back(valor);
}

// Compares what was understood, not what was typed: two schedules that EscreverEsquema writes
// alike are one row, since that text is also the row's label in the output.
bool MesmoEsquema(const TEsquema& a, const TEsquema& b)
{
    return EscreverEsquema(a) == EscreverEsquema(b);
}

// Gives the comparison the plain function form that AdicionarUmaVez takes.
bool MesmoTipo(const TTipoDeCorrida& a, const TTipoDeCorrida& b)
{
    return a == b;
}

constexpr TNomes<TFormatoDoLaboratorio, 3> kFormatos{{
    {TFormatoDoLaboratorio::Tabela, "table"},
    {TFormatoDoLaboratorio::Csv, "csv"},
    {TFormatoDoLaboratorio::Json, "json"},
}};

// The picture's format from its file's name, whatever the case of its ending.
TFormatoDoGrafico FormatoDoArquivo(const std::string& arquivo)
{
    // The last dot counts: "a.b.svg" gives "svg". A name without a dot leaves the ending empty and
    // falls through to the refusal.
    const std::size_t ponto = arquivo.rfind('.');
    std::string extensao = ponto == std::string::npos ? "" : arquivo.substr(ponto + 1);
    // Lowers ASCII letters by hand, so the locale has no say: "PNG" becomes "png" and other bytes
    // stay as they are.
    for (char& c : extensao)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extensao == "png")
        return TFormatoDoGrafico::Png;
    if (extensao == "svg")
        return TFormatoDoGrafico::Svg;
    throw EPedidoInvalido{"--plot: cannot tell the picture's format from '" + arquivo + "' (name a .png or .svg file)"};
}

constexpr std::int32_t kMaximoDeSementes = 100000;
// Linhas here are threads of execution, not rows of the comparison.
constexpr std::uint32_t kMaximoDeLinhas = 256;
constexpr std::int64_t kMaximoDaComparacao = 1'000'000'000; // some minutes on one core

} // namespace

// The first bad word throws, so no half-read request gets out. Giving --run or --schedule again
// adds to its list; for the other options that take a value, the last one wins.
TPedidoDoLaboratorio LerPedidoDoLaboratorio(const std::vector<std::string>& argumentos)
{
    TPedidoDoLaboratorio pedido;
    bool tamanhoDado = false;
    bool nomeDado = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& opcao = argumentos[i];
        // The one option without a value. The walk goes on, so a bad option after --help is still
        // refused.
        if (opcao == "--help") {
            pedido.ajuda = true;
            continue;
        }
        if (opcao.rfind("--", 0) != 0)
            throw EPedidoInvalido{"unexpected argument '" + opcao + "'"};
        // Checked before the index moves on, so the read below stays inside the list. An unknown
        // option in last place is therefore told that it needs a value.
        if (i + 1 == argumentos.size())
            throw EPedidoInvalido{"option '" + opcao + "' needs a value"};
        // The next word is the value whatever it looks like: in "--seeds --help" the second word
        // is refused as a number and asks for no help.
        const std::string& valor = argumentos[++i];
        if (opcao == "--instance") {
            pedido.instancia.Nome = valor;
            nomeDado = true;
        } else if (opcao == "--houses" || opcao == "--nights" || opcao == "--artists" || opcao == "--styles") {
            // Picks the field to fill by reference, so the four sizes share one range check. The
            // last branch can only be --styles, as the condition above lets no other option in.
            std::int32_t& tamanho = opcao == "--houses"    ? pedido.instancia.Casas
                                    : opcao == "--nights"  ? pedido.instancia.Noites
                                    : opcao == "--artists" ? pedido.instancia.Artistas
                                                           : pedido.instancia.Estilos;
            tamanho = Inteiro<std::int32_t>(opcao, valor, 1, 1000000);
            tamanhoDado = true;
        } else if (opcao == "--instance-seed")
            pedido.instancia.Semente = Inteiro<std::uint32_t>(opcao, valor, 0, UINT32_MAX);
        else if (opcao == "--rule")
            pedido.regra = PeloNome(std::string("rule"), kNomesDasRegras, valor);
        else if (opcao == "--run")
            AdicionarUmaVez(pedido.tipos, PeloNome(std::string("run"), kNomesDosTipos, valor), MesmoTipo);
        else if (opcao == "--schedule") {
            // A schedule that cannot be read arrives as std::invalid_argument; it is thrown again
            // as EPedidoInvalido, with the text the user gave, like every other refusal here.
            try {
                AdicionarUmaVez(pedido.esquemas, LerEsquema(valor), MesmoEsquema);
            } catch (const std::invalid_argument& e) {
                throw EPedidoInvalido{std::string("bad --schedule '") + valor + "': " + e.what()};
            }
        } else if (opcao == "--seeds")
            pedido.sementes = static_cast<std::uint32_t>(Inteiro<std::int32_t>(opcao, valor, 1, kMaximoDeSementes));
        else if (opcao == "--threads")
            pedido.linhas = Inteiro<std::uint32_t>(opcao, valor, 1, kMaximoDeLinhas);
        else if (opcao == "--plot") {
            // Both fields change together, so after two --plot options the format still belongs to
            // the file that is kept.
            pedido.formatoDoGrafico = FormatoDoArquivo(valor);
            pedido.grafico = valor;
        } else if (opcao == "--format")
            pedido.formato = PeloNome(std::string("format"), kFormatos, valor);
        else
            throw EPedidoInvalido{"unknown option '" + opcao + "'"};
    }
    // A request for help leaves before the defaults and the checks below, so its lists of
    // schedules and kinds may be empty.
    if (pedido.ajuda)
        return pedido;
    // A name given with --instance stands, even beside sizes.
    if (tamanhoDado && !nomeDado)
        pedido.instancia.Nome = kInstanciaGerada; // sizes alone ask for a generated instance
    // Built only to learn whether it can be, and dropped; Comparar builds its own. A bad instance
    // is thus refused before any run.
    try {
        CriarProblema(pedido.instancia, pedido.regra);
    } catch (const std::invalid_argument& e) {
        throw EPedidoInvalido{std::string("bad instance: ") + e.what()};
    }
    // Without a schedule and a kind the comparison would have no rows, and the total below would
    // be zero.
    if (pedido.esquemas.empty())
        pedido.esquemas.push_back(TEsquema{});
    if (pedido.tipos.empty())
        pedido.tipos.push_back(TTipoDeCorrida::Recozimento);
    // A comparison that would keep a machine busy for hours is refused before it starts.
    std::int64_t tentativas = 0;
    // Each kind repeats every schedule over all the seeds: schedules of 5000 and 3000 trials with
    // 3 kinds and 10 seeds make 8000 * 30 = 240000 trials.
    for (const TEsquema& esquema : pedido.esquemas)
        tentativas += ContarTentativas(esquema);
    tentativas *= static_cast<std::int64_t>(pedido.tipos.size()) * pedido.sementes;
    // The limit itself passes: one row of 100000 seeds may make 10000 trials a run, and not one
    // more.
    if (tentativas > kMaximoDaComparacao)
        throw EPedidoInvalido{"the comparison would make " + std::to_string(tentativas) + " trials, more than " +
                              std::to_string(kMaximoDaComparacao)};
    return pedido;
}

// The defaults quoted here, such as 10 seeds, are typed by hand: a changed default in
// TPedidoDoLaboratorio needs its line here changed too.
std::string UsoDoLaboratorio()
{
    return "Usage: casas-cli lab [OPTION]...\n"
           "Run the search's laboratory: a problem whose exchanges change the cost, runs of\n"
           "several schedules and kinds over many seeds, and the proven optimum beside them.\n"
           "The laboratory has a random source of its own: it never moves the program's\n"
           "figures or draws. The same options give the same bytes on any number of threads.\n"
           "\n"
           "Options:\n"
           "  --instance NAME      embutida (the program's own, the default) or gerada\n"
           "  --houses N, --nights N, --artists N, --styles N\n"
           "                       the sizes of a generated instance (without --instance,\n"
           "                       giving one asks for gerada; defaults 6, 12, 8, 12)\n"
           "  --instance-seed N    the seed of the instance's starting placement (and of a\n"
           "                       generated instance's styles); 0 starts where the\n"
           "                       program's first scenario does\n"
           "  --rule NAME          the penalty: nenhuma, repeticao (the default: each night\n"
           "                       of an artist already in the house), vizinhas (each two\n"
           "                       nights in a row of one style) or ambas\n"
           "  --schedule VALUES    padrao (the program's search) or key=value pairs over it,\n"
           "                       separated by commas: inicial, final, alfa, iteracoes,\n"
           "                       estilo, penalidade; repeat to compare schedules\n"
           "  --run KIND           recozimento (annealing, the default), descida\n"
           "                       (temperature 0) or reinicios (10 descents from shuffled\n"
           "                       placements); repeat to compare kinds, all making the\n"
           "                       schedule's trials\n"
           "  --seeds N            runs of seeds 0 to N-1 for each row (default 10)\n"
           "  --threads N          runs at once (default: one per core)\n"
           "  --format FORMAT      table (the default), csv (one row per run) or json\n"
           "  --plot FILE          also draw the comparison into FILE, a .png or .svg picture:\n"
           "                       each row's spread of final costs over the seeds, and its\n"
           "                       mean best cost over the trials, beside the optimum\n"
           "  --help               this help\n"
           "\n"
           "Examples:\n"
           "  casas-cli lab --run recozimento --run descida --run reinicios \\\n"
           "      --schedule inicial=500,final=1,alfa=0.9,iteracoes=100 --seeds 50\n"
           "  casas-cli lab --houses 8 --nights 10 --artists 6 --styles 4 --rule vizinhas \\\n"
           "      --schedule alfa=0.5 --schedule alfa=0.9 --format csv\n"
           "  casas-cli lab --run recozimento --run descida --seeds 30 --plot lab.svg\n"
           "\n"
           "Exit status:\n"
           "  0    the comparison (and its picture) was written\n"
           "  1    it could not be written\n"
           "  2    a bad option, rule, schedule, size or picture (nothing runs)\n";
}
