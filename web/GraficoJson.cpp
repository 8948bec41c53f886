// SPDX-License-Identifier: MIT
#include "GraficoJson.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Json.h"
#include "Percurso.h"

namespace {

// The width the page lays the trial axis out in, and the room one search label needs there:
// which labels stand is decided here, once.
constexpr double kLarguraDoEixo = 910;
constexpr double kLarguraDeUmRotulo = 40;

std::string Numero(long double valor)
{
    if (!std::isfinite(valor))
        return "null";
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.17g", static_cast<double>(valor));
    return texto;
}

// Every text through the program's one JSON escaper.
std::string Texto(const std::string& texto)
{
    return TextoJson(texto);
}

// A share as a number, or null where there is nothing to share.
std::string ParteOuNulo(int parte, int de)
{
    const std::optional<double> v = Parte(parte, de);
    return v ? Numero(*v) : "null";
}

std::string Lista(const std::vector<std::int32_t>& valores)
{
    std::string j = "[";
    for (std::size_t i = 0; i < valores.size(); ++i)
        j += (i == 0 ? "" : ", ") + std::to_string(valores[i]);
    return j + "]";
}

// The temperature axis as the windows lay it out: its decades and their labels.
std::string MarcasDaTemperatura(const TEixoDaTemperatura& eixo)
{
    std::string j =
        ", \"de\": " + std::to_string(eixo.de) + ", \"ate\": " + std::to_string(eixo.ate) + ", \"marcas\": [";
    for (int e = eixo.de; e <= eixo.ate; e += TEixoDaTemperatura::kPasso)
        j += (e == eixo.de ? "{\"expoente\": " : ", {\"expoente\": ") + std::to_string(e) +
             ", \"texto\": " + Texto(PotenciaDeDez(e)) + "}";
    return j + "]";
}

std::string Plural(std::size_t n, const char* singular, const char* plural)
{
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

std::string Descricao(const TDadosDoGrafico& d, const TPercurso& p, std::int32_t custo)
{
    if (p.buscas.empty())
        return "Ainda sem busca neste cenário.";
    std::string texto = "Recozimento simulado: " + Plural(p.numeroDeBuscas, "busca", "buscas") + " do cenário " +
                        std::to_string(d.cenarios) + ", " + Plural(p.tentativas, "tentativa", "tentativas") +
                        "; total " + std::to_string(d.ultimoTotal.value_or(0)) + ".";
    if (!p.custoMudou)
        texto += " Nenhuma troca mudou o custo, por isso o limiar foi sempre 1 e todas foram mantidas; o painel de "
                 "cima mostra a chance de manter uma troca que custasse " +
                 std::to_string(custo) + " ou " + std::to_string(10 * custo) + " a mais.";
    if (p.resumido)
        texto += " Com mais de " + std::to_string(kBuscasComCadaTentativa) + " buscas, cada uma é resumida.";
    return texto;
}

} // namespace

std::string GraficoComoJson(const TDadosDoGrafico& dados)
{
    const TParametrosDaBusca& parametros = dados.parametros;
    const auto porNivel = static_cast<std::size_t>(parametros.Iteracoes);
    const TPercurso p = Percorrer(dados, porNivel);
    const std::int32_t custo = dados.pesos.PesoEstilo;
    const std::size_t porBusca =
        p.buscas.empty() ? 0 : (p.buscas.front().fim - p.buscas.front().inicio) / p.buscas.front().juntas;
    // Labels a whole number of joined searches apart in a very long run, so each starts a summary.
    const std::size_t juntas = MaisJuntas(p);
    const std::size_t rotularACada =
        (RotularACada(p.numeroDeBuscas, kLarguraDoEixo, kLarguraDeUmRotulo) + juntas - 1) / juntas * juntas;
    const std::string mais1 = "+" + std::to_string(custo), mais10 = "+" + std::to_string(10 * custo);

    std::ostringstream j;
    j << "{\"titulo\": "
      << Texto("Recozimento simulado: " + Plural(p.numeroDeBuscas, "busca", "buscas") + " do cenário " +
               std::to_string(dados.cenarios))
      << ", \"descricao\": " << Texto(Descricao(dados, p, custo)) << ", \"cenario\": " << dados.cenarios
      << ", \"buscas\": " << p.numeroDeBuscas << ", \"totalDeTentativas\": " << p.tentativas
      << ", \"total\": " << (dados.ultimoTotal ? std::to_string(*dados.ultimoTotal) : "null")
      << ", \"noites\": " << dados.noites << ", \"casas\": " << p.casas
      << ", \"resumido\": " << (p.resumido ? "true" : "false")
      << ", \"custoMudou\": " << (p.custoMudou ? "true" : "false");

    j << ", \"definicoes\": {\"tentativasPorNivel\": " << parametros.Iteracoes << ", \"custoDeUmaDiferenca\": " << custo
      << ", \"temperaturaInicial\": " << Numero(parametros.TempInicial)
      << ", \"temperaturaFinal\": " << Numero(parametros.TempFinal) << ", \"alfa\": " << Numero(parametros.Alfa) << "}";

    // The panels' texts, top to bottom.
    j << ", \"paineis\": {"
      << "\"chance\": {\"titulo\": "
      << Texto(p.resumido ? "Chance de manter uma troca que custa mais, e^(-aumento / T), no início e no fim de cada "
                            "busca"
                          : "Chance de manter uma troca que custa mais: e^(-aumento / T), nível a nível")
      << ", \"eixoY\": \"chance de manter\", \"series\": [" << Texto(mais1 + " (uma diferença a mais)") << ", "
      << Texto(mais10 + " (dez a mais)") << "]}"
      << ", \"temperatura\": {\"titulo\": "
      << Texto(p.resumido ? "Temperatura no primeiro e no último nível de cada busca"
                          : "Temperatura, a descer nível a nível")
      << ", \"eixoY\": \"T (unidades de custo)\"" << MarcasDaTemperatura(EixoDaTemperatura(p)) << "}"
      << ", \"sorteios\": {\"titulo\": "
      << Texto(p.resumido ? "Por busca: a parte dos sorteios mantidos, e dos abaixo do limiar de uma troca mais cara"
                          : "O sorteio r/10^8 de cada troca contra o seu limiar: mantida se ficar abaixo")
      << ", \"eixoY\": " << Texto(p.resumido ? "parte mantida" : "sorteio, limiar") << ", \"series\": ["
      << (p.resumido ? Texto("parte mantida") + ", " + Texto("abaixo do limiar de " + mais1) + ", " +
                           Texto("abaixo do limiar de " + mais10)
                     : std::string("\"limiar\", \"sorteio, mantida\", \"sorteio, desfeita\""))
      << "]}"
      << ", \"casas\": {\"titulo\": \"Noites com estilo diferente da casa, por casa\", \"eixoY\": \"casa\"}}";

    // The trial axis (in searches once each search is summed up) and the labels that stand.
    j << ", \"eixoX\": {\"titulo\": "
      << Texto(p.resumido ? "busca"
                          : "tentativa, contada ao longo do cenário (" + std::to_string(porBusca) + " por busca, " +
                                std::to_string(porNivel) + " por nível)")
      << ", \"passo\": " << (p.resumido ? rotularACada : p.passoDoEixo) << ", \"rotulos\": [";
    if (p.resumido) {
        bool primeiroRotulo = true;
        for (const TBuscaNoPercurso& b : p.buscas)
            if (b.ordem % rotularACada == 0) {
                j << (primeiroRotulo ? "" : ", ") << "{\"x\": " << b.ordem
                  << ", \"texto\": " << Texto(std::to_string(b.primeiraBusca)) << "}";
                primeiroRotulo = false;
            }
    } else if (p.tentativas > 0) {
        for (std::size_t x = 0; x <= p.tentativas; x += p.passoDoEixo)
            j << (x == 0 ? "" : ", ") << "{\"x\": " << x << ", \"texto\": " << Texto(std::to_string(x)) << "}";
    }
    j << "]}";

    // Every level and every trial, while the picture shows them.
    j << ", \"niveis\": [";
    bool primeiro = true;
    if (!p.resumido) {
        // A level: the trials of one search that share a level number, in a row.
        for (std::size_t i = 0; i < dados.tentativas.size();) {
            const TLinhaDeRastro& l = dados.tentativas[i];
            std::size_t fim = i + 1;
            while (fim < dados.tentativas.size() && dados.tentativas[fim].busca == l.busca &&
                   dados.tentativas[fim].tentativa.nivel == l.tentativa.nivel)
                ++fim;
            const long double t = l.tentativa.temperatura;
            j << (primeiro ? "" : ", ") << "{\"busca\": " << l.busca << ", \"nivel\": " << l.tentativa.nivel
              << ", \"inicio\": " << i << ", \"fim\": " << fim << ", \"temperatura\": " << Numero(t)
              << ", \"chanceMais1\": " << Numero(ChanceDeManter(custo, t))
              << ", \"chanceMais10\": " << Numero(ChanceDeManter(10 * custo, t)) << "}";
            primeiro = false;
            i = fim;
        }
    }
    j << "], \"tentativas\": [";
    primeiro = true;
    if (!p.resumido) {
        for (const TLinhaDeRastro& l : dados.tentativas) {
            const TTentativa& t = l.tentativa;
            j << (primeiro ? "" : ", ") << "{\"busca\": " << l.busca << ", \"nivel\": " << t.nivel
              << ", \"temperatura\": " << Numero(t.temperatura)
              << ", \"sorteio\": " << (t.sorteouFracao ? Numero(t.x) : "null")
              << ", \"limiar\": " << (t.sorteouFracao ? Numero(t.y) : "null")
              << ", \"mantida\": " << (t.mantida ? "true" : "false") << ", \"diferentes\": " << Lista(l.diferentes)
              << "}";
            primeiro = false;
        }
    }
    // One summary a pixel column of the axis at most, each showing its column's last search, as
    // the windows draw them: the page's picture costs the same at any length of run.
    j << "], \"resumos\": [";
    const std::vector<TColuna> colunas = ColunasDeCelulas(p.buscas.size(), static_cast<std::size_t>(kLarguraDoEixo));
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const TBuscaNoPercurso& primeira = p.buscas[colunas[i].inicio];
        const TBuscaNoPercurso& b = p.buscas[colunas[i].fim - 1];
        j << (i == 0 ? "" : ", ") << "{\"busca\": " << b.busca << ", \"x0\": " << primeira.ordem
          << ", \"x1\": " << b.ordem + b.juntas << ", \"inicio\": " << primeira.inicio << ", \"fim\": " << b.fim
          << ", \"sorteadas\": " << b.sorteadas << ", \"mantidas\": " << b.mantidas << ", \"parteMantida\": "
          << (b.sorteadas > 0 ? Numero(static_cast<double>(b.mantidas) / b.sorteadas) : "null")
          << ", \"parteAbaixoMais1\": " << ParteOuNulo(b.abaixoDeUma, b.sorteadas)
          << ", \"parteAbaixoMais10\": " << ParteOuNulo(b.abaixoDeDez, b.sorteadas)
          << ", \"maiorTemperatura\": " << Numero(b.maiorTemperatura)
          << ", \"menorTemperatura\": " << Numero(b.menorTemperatura)
          << ", \"chanceMais1NoInicio\": " << Numero(ChanceDeManter(custo, b.maiorTemperatura))
          << ", \"chanceMais10NoInicio\": " << Numero(ChanceDeManter(10 * custo, b.maiorTemperatura))
          << ", \"chanceMais1NoFim\": " << Numero(ChanceDeManter(custo, b.menorTemperatura))
          << ", \"chanceMais10NoFim\": " << Numero(ChanceDeManter(10 * custo, b.menorTemperatura))
          << ", \"diferentesAoFim\": " << Lista(b.diferentesAoFim) << "}";
    }
    j << "]}";
    return j.str();
}
