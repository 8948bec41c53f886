// SPDX-License-Identifier: MIT
#include "Disposicao.h"

#include <algorithm>

#include "FaixaDeCalor.h"
#include "LinhaCentrada.h"
#include "Paineis.h"
#include "PainelDoGrafico.h"
#include "QuadroDoDesenho.h"

namespace {

constexpr double kFaixaDosRotulos = 22;   // the strip that names the searches
constexpr double kEixoDeBaixo = 44;       // the trial axis under the heat strip
constexpr double kTentativasPorPixel = 2; // the most trials a pixel column shows one by one
constexpr double kAltoParaOCusto = 450;   // the panels' height from which the cost has a panel too

std::string Buscas(TIdioma idioma, std::size_t n)
{
    return Contar(idioma, static_cast<long long>(n), frase::kBusca, frase::kBuscas);
}

std::string Resumo(const TDadosDoGrafico& d, const TPercurso& p, TIdioma idioma)
{
    if (p.numeroDeBuscas == 0)
        return Dizer(idioma, {"Ainda sem busca neste cenário.", "No search yet in this scenario."});
    std::string texto =
        Dizer(idioma,
              {"%1 (%2, %3), %4; total %5 após a primeira ação, %6 após a última",
               "%1 (%2, %3), %4; total %5 after the first action, %6 after the last"},
              {Contar(idioma, static_cast<long long>(d.acoes), frase::kAcao, frase::kAcoes),
               Contar(idioma, static_cast<long long>(d.cenarios), frase::kCenario, frase::kCenarios), Buscas(idioma, p.numeroDeBuscas),
               Contar(idioma, static_cast<long long>(p.tentativas), frase::kTentativa, frase::kTentativas),
               Inteiro(d.primeiroTotal.value_or(0)), Inteiro(d.ultimoTotal.value_or(0))});
    if (!p.custoMudou)
        texto +=
            Dizer(idioma, {". Nenhuma troca mudou o custo, por isso o limiar foi sempre 1 e todas foram mantidas; o "
                           "painel de cima mostra o que a temperatura faria a uma troca que custasse mais",
                           ". No exchange changed the cost, so the threshold was always 1 and each was kept; the "
                           "top panel shows what the temperature would do to one that cost more"});
    texto += ".";
    if (p.resumido)
        texto += Dizer(idioma,
                       {" Com mais de %1 buscas, cada uma é resumida, e o eixo conta buscas.",
                        " Over %1 searches, each is summed up, and the axis counts searches."},
                       {std::to_string(kBuscasComCadaTentativa)});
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

// The title, the command and the run's summary, wrapped to the picture's width and never cut;
// returns the height they take: that of the longer language's, so that the panels below lie
// where they do in the other language's picture.
double DisporTitulo(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                    const TMedidasDoGrafico& m)
{
    const double largura = m.largura - 20;
    const std::string resumo = Resumo(dados, percurso, quadro.Idioma());
    double sobra = 0;
    for (const TIdioma outro : {TIdioma::Portugues, TIdioma::Ingles}) {
        const auto linhas = [&](const std::string& texto, double tamanho, bool negrito) {
            return static_cast<double>(quadro.Quebrar(texto, largura, tamanho, negrito).size());
        };
        sobra = std::max(sobra,
                         (linhas(TituloDoGrafico(dados, outro), kTituloDoDesenho, true) -
                          linhas(TituloDoGrafico(dados, quadro.Idioma()), kTituloDoDesenho, true)) *
                                 AlturaDaLinha(kTituloDoDesenho) +
                             (linhas(Resumo(dados, percurso, outro), kTexto, false) - linhas(resumo, kTexto, false)) *
                                 AlturaDaLinha(kTexto));
    }
    double topo = 6;
    for (const auto& [texto, tamanho, negrito] :
         {std::tuple{TituloDoGrafico(dados, quadro.Idioma()), kTituloDoDesenho, true},
          std::tuple{dados.comando, kTexto, false}, std::tuple{resumo, kTexto, false}}) {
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
    return topo + sobra;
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

} // namespace

std::string TituloDoGrafico(const TDadosDoGrafico& d, TIdioma idioma)
{
    const std::string buscas = Buscas(idioma, static_cast<std::size_t>(d.buscas));
    if (d.cenarios <= 1)
        return Dizer(idioma, {"Recozimento simulado: %1 do cenário %2", "Simulated annealing: %1 of scenario %2"},
                     {buscas, std::to_string(std::max<std::uint64_t>(d.cenarios, 1))});
    return Dizer(idioma, {"Recozimento simulado: %1 em %2", "Simulated annealing: %1 over %2"},
                 {buscas, Contar(idioma, static_cast<long long>(d.cenarios), frase::kCenario, frase::kCenarios)});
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
    const double topo = DisporTitulo(quadro, dados, percurso, m);
    if (percurso.numeroDeBuscas > 0) {
        RotularBuscas(quadro, dados, percurso, topo, m);

        // What is left is shared out: the cost where there is room for it, the chances, the
        // temperature, the draws, the heat strip.
        const double inicio0 = topo + kFaixaDosRotulos;
        const double resto0 = std::max(300.0, m.altura - inicio0 - kEixoDeBaixo);
        const double custo = resto0 >= kAltoParaOCusto ? resto0 * 0.16 : 0;
        const double inicio = inicio0 + custo, resto = resto0 - custo;
        const double chances = resto * 0.27, temperatura = resto * 0.21, aceitacao = resto * 0.27;
        const bool r = percurso.resumido;
        if (custo > 0) {
            TPainel painelDoCusto(r ? quadro.Dizer({"Custo no fim de cada busca guardada, e o melhor",
                                                    "Cost at each kept search's end, and the best"})
                                    : quadro.Dizer({"Custo após cada tentativa, e o melhor até aí",
                                                    "Cost after each trial, and the best so far"}),
                                  {0, inicio0, m.largura, custo}, m.Plano());
            PainelDoCusto(painelDoCusto, dados, percurso, idioma, m.Plano());
            MarcarBuscas(quadro, percurso, painelDoCusto.Dispor(quadro), m);
        }
        TPainel painelDasChances(
            r ? quadro.Dizer({"Chance de manter uma troca mais cara, no início e no fim de cada busca",
                              "Chance of keeping a costlier exchange, as each search starts and ends"})
              : quadro.Dizer({"Chance de manter uma troca mais cara, nível a nível",
                              "Chance of keeping a costlier exchange, level by level"}),
            {0, inicio, m.largura, chances}, m.Plano());
        TPainel painelDaTemperatura(
            r ? quadro.Dizer({"Temperatura no primeiro e no último nível de cada busca",
                              "Temperature at each search's first and last level"})
              : quadro.Dizer({"Temperatura, a descer nível a nível", "Temperature, falling level by level"}),
            {0, inicio + chances, m.largura, temperatura}, m.Plano());
        TPainel painelDaAceitacao(
            r ? quadro.Dizer({"Por busca: sorteios mantidos, e abaixo do limiar de uma troca mais cara",
                              "Per search: draws kept, and below a costlier exchange's threshold"})
            : percurso.custoMudou
                ? quadro.Dizer({"Sorteio de cada troca face ao seu limiar: mantida se abaixo",
                                "Each exchange's draw against its threshold: kept if below"})
                : quadro.Dizer({"Sorteio face ao limiar: mantida se abaixo; aqui 1, o custo não mudou",
                                "Draw against threshold, kept if below: 1 here, the cost never changed"}),
            {0, inicio + chances + temperatura, m.largura, aceitacao}, m.Plano());
        PainelDasChances(painelDasChances, dados, percurso, idioma);
        PainelDaTemperatura(painelDaTemperatura, dados, percurso, idioma);
        PainelDaAceitacao(painelDaAceitacao, dados, percurso, idioma);
        for (const TPainel* painel : {&painelDasChances, &painelDaTemperatura, &painelDaAceitacao})
            MarcarBuscas(quadro, percurso, painel->Dispor(quadro), m);

        const double topoDaFaixa = inicio + chances + temperatura + aceitacao + 30;
        const TCaixa faixa{kEsquerda, topoDaFaixa, m.Plano(), std::max(60.0, m.altura - kEixoDeBaixo - topoDaFaixa)};
        DisporFaixaDeCalor(quadro, dados, percurso, faixa);
        MarcarBuscas(quadro, percurso, faixa, m);
        EixoDeBaixo(quadro, dados, percurso, faixa.Baixo(), m);
    }
    // A screen reader hears the summary, and whole every text the picture had to shorten.
    desenho.descricao = resumo;
    for (const std::string& inteiro : quadro.Encurtados())
        desenho.descricao += " " + inteiro + (inteiro.ends_with(".") ? "" : ".");
    return desenho;
}
