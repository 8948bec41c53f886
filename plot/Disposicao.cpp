// SPDX-License-Identifier: MIT
#include "Disposicao.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "FaixaDeCalor.h"
#include "LinhaCentrada.h"
#include "Paineis.h"
#include "PainelDoGrafico.h"
#include "QuadroDoDesenho.h"

namespace {

constexpr double kFaixaDosRotulos = 22;   // the strip that names the searches
constexpr double kEixoDeBaixo = 44;       // the trial axis under the heat strip
constexpr double kTentativasPorPixel = 2; // the most trials a pixel column shows one by one

std::string Buscas(TIdioma idioma, std::size_t n)
{
    return Contar(idioma, n, frase::kBusca, frase::kBuscas);
}

std::string Resumo(const TDadosDoGrafico& d, const TPercurso& p, TIdioma idioma)
{
    if (p.numeroDeBuscas == 0)
        return Dizer(idioma, {"Ainda sem busca neste cenário.", "No search yet in this scenario."});
    std::string texto =
        Dizer(idioma,
              {"%1 (%2, %3), %4; total %5 após a primeira ação, %6 após a última",
               "%1 (%2, %3), %4; total %5 after the first action, %6 after the last"},
              {Contar(idioma, d.acoes, frase::kAcao, frase::kAcoes),
               Contar(idioma, d.cenarios, frase::kCenario, frase::kCenarios), Buscas(idioma, p.numeroDeBuscas),
               Contar(idioma, p.tentativas, frase::kTentativa, frase::kTentativas),
               Inteiro(d.primeiroTotal.value_or(0)), Inteiro(d.ultimoTotal.value_or(0))});
    // How hot a search starts and how cold it ends, in the chance of keeping an exchange that costs
    // one more mismatching night: the hottest first level and the coldest last one of the run.
    if (!p.buscas.empty()) {
        long double quente = p.buscas.front().maiorTemperatura, fria = p.buscas.front().menorTemperatura;
        int niveis = 0;
        for (const TBuscaNoPercurso& b : p.buscas) {
            quente = std::max(quente, b.maiorTemperatura);
            fria = std::min(fria, b.menorTemperatura);
            niveis = std::max(niveis, b.niveis);
        }
        const auto chance = [&](long double t) {
            return Decimal(idioma, static_cast<double>(ChanceDeManter(d.pesos.PesoEstilo, t)), 2);
        };
        texto += Dizer(idioma,
                       {". Cada busca desce %1 níveis de temperatura; a chance de manter uma troca que custe +%2 "
                        "é %3 no primeiro nível e %4 no último",
                        ". Each search falls through %1 temperature levels; the chance of keeping an exchange that "
                        "costs +%2 is %3 at the first level and %4 at the last"},
                       {std::to_string(niveis), std::to_string(d.pesos.PesoEstilo), chance(quente), chance(fria)});
    }
    if (!p.custoMudou)
        texto += Dizer(idioma,
                       {". Nenhuma troca mudou o custo, por isso o limiar foi sempre 1 e todas foram mantidas; "
                        "as linhas de +%1 e +%2 mostram o que a temperatura faria a uma troca que custasse mais",
                        ". No exchange changed the cost, so the threshold was always 1 and each was kept; the "
                        "+%1 and +%2 lines show what the temperature would do to one that cost more"},
                       {std::to_string(d.pesos.PesoEstilo), std::to_string(10 * d.pesos.PesoEstilo)});
    texto += ".";
    if (p.resumido && p.numeroDeBuscas > kBuscasComCadaTentativa)
        texto += Dizer(idioma,
                       {" Com mais de %1 buscas, cada uma é resumida, e o eixo conta buscas.",
                        " Over %1 searches, each is summed up, and the axis counts searches."},
                       {std::to_string(kBuscasComCadaTentativa)});
    else if (p.resumido)
        texto += Dizer(idioma, {" Com mais tentativas do que a imagem tem colunas, cada busca é resumida, e o eixo "
                                "conta buscas.",
                                " With more trials than the picture has columns, each search is summed up, and the "
                                "axis counts searches."});
    return texto;
}

double XDaTentativa(std::size_t tentativa, const TPercurso& p, const TMedidasDoGrafico& m)
{
    return kEsquerda +
           m.Plano() * static_cast<double>(tentativa) / static_cast<double>(std::max<std::size_t>(p.tentativas, 1));
}

std::string NomeDaBusca(const TBuscaNoPercurso& b, const TDadosDoGrafico& dados, TIdioma idioma)
{
    // Named by its first search: a label stands where it starts.
    return dados.cenarios > 1 ? Dizer(idioma, {"cenário %1, busca %2", "scenario %1, search %2"},
                                      {std::to_string(b.cenarioDaPrimeira), std::to_string(b.primeiraBusca)})
                              : Dizer(idioma, {"busca %1", "search %1"}, {std::to_string(b.primeiraBusca)});
}

struct TLinhasDoCabecalho {
    std::string texto;
    double tamanho;
    bool negrito;
};

// The title, the command and, where it is written, the run's summary, in `idioma`.
std::vector<TLinhasDoCabecalho> Cabecalho(const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma,
                                          bool comResumo)
{
    std::vector<TLinhasDoCabecalho> partes{{TituloDoGrafico(dados, idioma), kTituloDoDesenho, true},
                                           {dados.comando, kTexto, false}};
    if (comResumo)
        partes.push_back({Resumo(dados, percurso, idioma), kTexto, false});
    return partes;
}

// The height the title block takes in the longer language's words, so that the panels below lie
// where they do in the other language's picture.
double AlturaDoCabecalho(const TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                         const TMedidasDoGrafico& m, bool comResumo)
{
    double maior = 0;
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        double alto = 6;
        for (const auto& [texto, tamanho, negrito] : Cabecalho(dados, percurso, idioma, comResumo))
            if (!texto.empty())
                alto += static_cast<double>(quadro.Quebrar(texto, m.largura - 20, tamanho, negrito).size()) *
                            AlturaDaLinha(tamanho) +
                        2;
        maior = std::max(maior, alto);
    }
    return maior;
}

// The title block, wrapped to the picture's width and never cut; returns where it ends.
double DisporTitulo(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                    const TMedidasDoGrafico& m, bool comResumo)
{
    const double largura = m.largura - 20;
    double topo = 6;
    for (const auto& [texto, tamanho, negrito] : Cabecalho(dados, percurso, quadro.Idioma(), comResumo)) {
        if (texto.empty())
            continue;
        for (const std::string& linha : quadro.Quebrar(texto, largura, tamanho, negrito)) {
            quadro.Escrever({linha,
                             {},
                             {10, topo, largura, AlturaDaLinha(tamanho)},
                             tamanho,
                             negrito,
                             TAncora::Meio,
                             cor::kPreto,
                             false});
            topo += AlturaDaLinha(tamanho);
        }
        topo += 2;
    }
    return AlturaDoCabecalho(quadro, dados, percurso, m, comResumo);
}

// The searches' names in a strip of their own, as many as fit without overlapping.
void RotularBuscas(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& p, double topo,
                   const TMedidasDoGrafico& m)
{
    if (p.buscas.empty())
        return;
    double maisLargo = 0;
    for (const TBuscaNoPercurso& b : {p.buscas.front(), p.buscas.back()})
        maisLargo = std::max(maisLargo, quadro.Largura(NomeDaBusca(b, dados, quadro.Idioma()), kTexto));
    for (const std::size_t i : BuscasRotuladas(p, m.Plano(), maisLargo + 16)) {
        const double x = XDaTentativa(p.buscas[i].inicio, p, m);
        quadro.Tracar({{{x, topo + 4}, {x, topo + kFaixaDosRotulos}}, cor::kCinzaEscuro, 1, false, {}});
        const std::string nome = NomeDaBusca(p.buscas[i], dados, quadro.Idioma());
        // The last labels may reach into the legends' column, never past the picture.
        const double largura = std::min(quadro.Largura(nome, kTexto), m.largura - x - 6);
        quadro.Escrever({nome,
                         {},
                         {x + 4, topo + 2, largura, AlturaDaLinha(kTexto)},
                         kTexto,
                         false,
                         TAncora::Inicio,
                         cor::kCinzaEscuro,
                         false});
    }
}

// Where each search starts, inside a plot area only: never across a title or a label.
void MarcarBuscas(TQuadroDoDesenho& quadro, const TPercurso& p, const TCaixa& area, const TMedidasDoGrafico& m)
{
    for (const std::size_t inicio : FronteirasDasBuscas(p)) {
        const double x = XDaTentativa(inicio, p, m);
        quadro.Tracar({{{x, area.y}, {x, area.Baixo()}}, cor::kCinzaEscuro, 1, true, {}});
    }
}

// The trial axis under the heat strip, on the same round steps as the charts'; its title says
// what it counts: trials, or, once each search is summed up, searches.
void EixoDeBaixo(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& p, double topo,
                 const TMedidasDoGrafico& m)
{
    const double alto = AlturaDaLinha(kTexto);
    std::vector<TTextoDoDesenho> rotulos;
    for (std::size_t t = 0; t <= p.tentativas; t += p.passoDoEixo) {
        const double x = XDaTentativa(t, p, m);
        quadro.Tracar({{{x, topo}, {x, topo + 4}}, cor::kPreto, 1, false, {}});
        // A tick between two whole searches (a narrow picture of a few) has no label of its own.
        if (t % p.unidadeDoEixo != 0)
            continue;
        const std::string texto = Inteiro(static_cast<long long>(t / p.unidadeDoEixo));
        const double largura = quadro.Largura(texto, kTexto);
        rotulos.push_back(
            {texto, {}, {x - largura / 2, topo + 4, largura, alto}, kTexto, false, TAncora::Meio, cor::kPreto, false});
    }
    for (TTextoDoDesenho& rotulo : RotulosQueCabem(std::move(rotulos), 6))
        quadro.Escrever(std::move(rotulo));
    const std::size_t porBusca =
        p.buscas.empty() ? 0 : (p.buscas.front().fim - p.buscas.front().inicio) / p.buscas.front().juntas;
    const std::string titulo =
        p.resumido ? quadro.Dizer({"busca, contada ao longo do cenário (cada uma resumida: %1 tentativas por busca)",
                                   "search, counted across the run (each summed up: %1 trials a search)"},
                                  {std::to_string(porBusca)})
                   : quadro.Dizer({"tentativa, contada ao longo do cenário (%1 por busca, %2 por nível)",
                                   "trial, counted across the run (%1 a search, %2 a level)"},
                                  {std::to_string(porBusca), std::to_string(std::max(dados.parametros.Iteracoes, 0))});
    EscreverCentrada(quadro, titulo, {kEsquerda, topo + 22, m.Plano(), 18}, m.largura, kTexto, false, TVertical::Cima);
}

// A panel's legend in words, for a picture too narrow to draw it: its lines, in the order they
// are drawn.
std::string Legendas(const TQuadroDoDesenho& quadro, const TPainel& painel)
{
    std::string nomes;
    for (const std::string& nome : painel.Legenda())
        nomes += (nomes.empty() ? "" : "; ") + nome;
    return nomes.empty() ? std::string{} : quadro.Dizer({" Linhas do painel: %1.", " The panel's lines: %1."}, {nomes});
}

// The picture's parts below the title, top to bottom.
enum class TParte { Custo, Chances, Temperatura, Aceitacao, Faixa };
constexpr TParte kPartes[] = {TParte::Custo, TParte::Chances, TParte::Temperatura, TParte::Aceitacao, TParte::Faixa};

constexpr double kAltoDoTituloDaFaixa = 30;

std::string TituloDaParte(const TQuadroDoDesenho& quadro, const TPercurso& percurso, TParte parte)
{
    const bool r = percurso.resumido;
    switch (parte) {
    case TParte::Custo:
        return r ? quadro.Dizer({"Custo no fim de cada busca guardada, e o melhor",
                                 "Cost at each kept search's end, and the best"})
                 : quadro.Dizer(
                       {"Custo após cada tentativa, e o melhor até aí", "Cost after each trial, and the best so far"});
    case TParte::Chances:
        return r ? quadro.Dizer({"Chance de manter uma troca mais cara, no início e no fim de cada busca",
                                 "Chance of keeping a costlier exchange, as each search starts and ends"})
                 : quadro.Dizer({"Chance de manter uma troca mais cara, nível a nível",
                                 "Chance of keeping a costlier exchange, level by level"});
    case TParte::Temperatura:
        return r ? quadro.Dizer({"Temperatura no primeiro e no último nível de cada busca",
                                 "Temperature at each search's first and last level"})
                 : quadro.Dizer({"Temperatura, a descer nível a nível", "Temperature, falling level by level"});
    case TParte::Aceitacao:
        return r ? quadro.Dizer({"Por busca: sorteios mantidos, e abaixo do limiar de uma troca mais cara",
                                 "Per search: draws kept, and below a costlier exchange's threshold"})
               : percurso.custoMudou
                   ? quadro.Dizer({"Sorteio de cada troca face ao seu limiar: mantida se abaixo",
                                   "Each exchange's draw against its threshold: kept if below"})
                   : quadro.Dizer({"Sorteio face ao limiar: mantida se abaixo; aqui 1, o custo não mudou",
                                   "Draw against threshold, kept if below: 1 here, the cost never changed"});
    case TParte::Faixa:
        break;
    }
    return quadro.Dizer({"Noites diferentes de cada casa", "Each house's mismatching nights"});
}

// A part's share of the height left once every part has its title (and, in a tall picture, its
// trial labels), and the least plot height at which its labels and legend stand apart.
double Peso(TParte parte)
{
    switch (parte) {
    case TParte::Custo:
        return 16;
    case TParte::Chances:
    case TParte::Aceitacao:
        return 22;
    case TParte::Temperatura:
        return 17;
    case TParte::Faixa:
        break;
    }
    return 23;
}

double MenorArea(TParte parte, bool resumido)
{
    // The heat strip's legend (its caption, its steps, the houses' total) and the draws' five
    // entries, one under the other so that each is whole, need more than a panel of two or four
    // entries and three ticks.
    const auto entradas = [](int n) { return n * AlturaDaLinha(kTextoMenor) + 6; };
    if (parte == TParte::Aceitacao)
        return entradas(resumido ? 3 : 5);
    if (parte == TParte::Chances && resumido)
        return entradas(4);
    return parte == TParte::Faixa ? 64 : 34;
}

double Moldura(TParte parte, bool rotulos)
{
    return parte == TParte::Faixa ? kAltoDoTituloDaFaixa
                                  : kAltoDoTituloDoPainel + (rotulos ? kAltoDosRotulosDoPainel : 0);
}

// How the parts share the height under the title: which are drawn, each one's band, whether the
// run's summary is written (it is always in the description) and whether each panel has its own
// trial labels.
struct TArranjo {
    bool comResumo = true;
    bool rotulosEmCadaPainel = true;
    std::vector<TParte> partes;
    std::vector<double> alturas;
};

// The bands of `partes` in `resto`: each its frame and least plot height, and what is left over
// shared by weight; none where less than `folga` would be left over.
std::optional<std::vector<double>> Alturas(const std::vector<TParte>& partes, bool resumido, double resto, bool rotulos,
                                           double folga)
{
    double sobra = resto, pesos = 0;
    for (const TParte parte : partes) {
        sobra -= Moldura(parte, rotulos) + MenorArea(parte, resumido);
        pesos += Peso(parte);
    }
    if (sobra < folga)
        return std::nullopt;
    std::vector<double> alturas;
    for (const TParte parte : partes)
        alturas.push_back(Moldura(parte, rotulos) +
                          std::max(10.0, MenorArea(parte, resumido) + sobra * Peso(parte) / pesos));
    return alturas;
}

// The richest arrangement that fits: every part, each panel with its trial labels and the summary
// written; then the panels closer, sharing the picture's one trial axis; then without the summary
// (the title alone); then, on a very short picture, without the chances (the draws' panel shows
// the same what-if thresholds), the temperature and the heat strip in turn: the cost always stays.
TArranjo Arranjar(const TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                  const TMedidasDoGrafico& m)
{
    // A picture too narrow for the legends' column shows the cost alone, its legend in words.
    const std::vector<std::vector<TParte>> conjuntos =
        m.SemLegendas()
            ? std::vector<std::vector<TParte>>{{TParte::Custo}}
            : std::vector<std::vector<TParte>>{{kPartes, kPartes + 5},
                                               {TParte::Custo, TParte::Temperatura, TParte::Aceitacao, TParte::Faixa},
                                               {TParte::Custo, TParte::Aceitacao, TParte::Faixa},
                                               {TParte::Custo, TParte::Aceitacao},
                                               {TParte::Custo}};
    const auto resto = [&](bool comResumo) {
        return m.altura - AlturaDoCabecalho(quadro, dados, percurso, m, comResumo) - kFaixaDosRotulos - kEixoDeBaixo;
    };
    // The summary and each panel's own labels are written only where they leave the panels room
    // to spare: the panels come first.
    struct TModo {
        bool comResumo, rotulos;
        double folga;
    };
    for (const auto& partes : conjuntos)
        for (const TModo& modo : {TModo{true, true, 120}, TModo{true, false, 100}, TModo{false, false, 0}}) {
            if (&partes != &conjuntos.front() && modo.comResumo)
                continue;
            if (auto alturas = Alturas(partes, percurso.resumido, resto(modo.comResumo), modo.rotulos, modo.folga))
                return {modo.comResumo, modo.rotulos, partes, std::move(*alturas)};
        }
    return {
        false, false, conjuntos.back(),
        *Alturas(conjuntos.back(), percurso.resumido, resto(false), false, -std::numeric_limits<double>::infinity())};
}

} // namespace

std::string TituloDoGrafico(const TDadosDoGrafico& d, TIdioma idioma)
{
    const std::string buscas = Buscas(idioma, static_cast<std::size_t>(d.buscas));
    if (d.cenarios <= 1)
        return Dizer(idioma, {"Recozimento simulado: %1 do cenário %2", "Simulated annealing: %1 of scenario %2"},
                     {buscas, std::to_string(std::max<std::uint64_t>(d.cenarios, 1))});
    return Dizer(idioma, {"Recozimento simulado: %1 em %2", "Simulated annealing: %1 over %2"},
                 {buscas, Contar(idioma, d.cenarios, frase::kCenario, frase::kCenarios)});
}

TDesenho DisporGrafico(const TDadosDoGrafico& dados, const TPercurso& todas, const TMedidasDoGrafico& m, TIdioma idioma,
                       const TMedidaDoTexto& medida)
{
    // Where the trials are more than twice the plot's pixel columns, their marks merge into one
    // blot: the picture then sums each search up, as it does past the searches it keeps whole.
    const TPercurso percurso =
        static_cast<double>(todas.tentativas) > kTentativasPorPixel * m.Plano() ? Resumido(todas, dados) : todas;
    TDesenho desenho;
    desenho.largura = m.largura;
    desenho.altura = m.altura;
    desenho.titulo = TituloDoGrafico(dados, idioma);
    TQuadroDoDesenho quadro(desenho, idioma, medida);
    quadro.Preencher({{0, 0, m.largura, m.altura}, cor::kBranco, std::nullopt});
    const std::string resumo = Resumo(dados, percurso, idioma);
    if (percurso.numeroDeBuscas == 0) {
        DisporTitulo(quadro, dados, percurso, m, true);
    } else {
        const TArranjo arranjo = Arranjar(quadro, dados, percurso, m);
        const double topo = DisporTitulo(quadro, dados, percurso, m, arranjo.comResumo);
        RotularBuscas(quadro, dados, percurso, topo, m);
        double y = topo + kFaixaDosRotulos, fundo = y;
        std::string legendas;
        for (std::size_t i = 0; i < arranjo.partes.size(); ++i) {
            const TParte parte = arranjo.partes[i];
            const double alto = arranjo.alturas[i];
            if (parte == TParte::Faixa) {
                const TCaixa faixa{kEsquerda, y + kAltoDoTituloDaFaixa, m.Plano(), alto - kAltoDoTituloDaFaixa};
                DisporFaixaDeCalor(quadro, dados, percurso, faixa);
                MarcarBuscas(quadro, percurso, faixa, m);
                fundo = faixa.Baixo();
            } else {
                TPainel painel(TituloDaParte(quadro, percurso, parte), {0, y, m.largura, alto}, m.Plano());
                if (!arranjo.rotulosEmCadaPainel)
                    painel.SemRotulosDeTentativas();
                if (m.SemLegendas())
                    painel.SemLegenda();
                switch (parte) {
                case TParte::Custo:
                    PainelDoCusto(painel, dados, percurso, idioma, m.Plano());
                    break;
                case TParte::Chances:
                    PainelDasChances(painel, dados, percurso, idioma);
                    break;
                case TParte::Temperatura:
                    PainelDaTemperatura(painel, dados, percurso, idioma);
                    break;
                default:
                    PainelDaAceitacao(painel, dados, percurso, idioma);
                    break;
                }
                const TCaixa area = painel.Dispor(quadro);
                if (m.SemLegendas())
                    legendas += Legendas(quadro, painel);
                MarcarBuscas(quadro, percurso, area, m);
                fundo = area.Baixo();
            }
            y += alto;
        }
        EixoDeBaixo(quadro, dados, percurso, fundo, m);
        // What a short picture has no room for is said, by the titles it would have had.
        std::string fora;
        for (const TParte parte : kPartes)
            if (std::find(arranjo.partes.begin(), arranjo.partes.end(), parte) == arranjo.partes.end())
                fora += (fora.empty() ? "" : "; ") + TituloDaParte(quadro, percurso, parte);
        if (!fora.empty())
            desenho.descricao = quadro.Dizer(
                {" Sem espaço neste tamanho, ficam de fora: %1.", " With no room at this size, left out: %1."}, {fora});
        desenho.descricao += legendas;
    }
    desenho.descricao = resumo + desenho.descricao;
    // A screen reader hears the summary, what was left out, and whole every text the picture had
    // to shorten.
    for (const std::string& inteiro : quadro.Encurtados())
        desenho.descricao += " " + inteiro + (inteiro.ends_with(".") ? "" : ".");
    return desenho;
}
