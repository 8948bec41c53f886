// SPDX-License-Identifier: MIT
// "Busca"'s readout and zoom, apart from any toolkit: the readout's words, which must be the
// windows' (their catalogue's Portuguese, their English sources), its figures as the language
// writes them, the pointer's x taken to the trial the layout drew there, and the zoom into one
// search and back, as keys and new searches move it.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "CorridaDeTeste.h"
#include "Disposicao.h"
#include "LeituraDaTentativa.h"
#include "NavegacaoDaBusca.h"

namespace {

std::string Ler(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string EmXml(std::string texto)
{
    std::string saida;
    for (const char c : texto)
        saida += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return saida;
}

// Every phrase of the readout is the windows' own: its English the windows' source text, its
// Portuguese that text's translation in the windows' catalogue.
TEST(LeituraDaTentativa, SpeaksTheWindowsWordsFromTheirCatalogue)
{
    const std::string catalogo = Ler(CASAS_I18N_DIR "/janelas_pt_PT.ts");
    ASSERT_FALSE(catalogo.empty()) << "the windows' catalogue was not read";
    for (const TFrase& f : frase::leitura::kTodas) {
        const std::string mensagem =
            "<source>" + EmXml(f.ingles) + "</source><translation>" + EmXml(f.portugues) + "</translation>";
        EXPECT_NE(catalogo.find(mensagem), std::string::npos) << "not in the windows' catalogue: " << mensagem;
    }
}

TEST(LeituraDaTentativa, WritesItsFiguresAsTheLanguageDoes)
{
    for (const auto& [valor, portugues, ingles] : std::vector<std::tuple<long double, std::string, std::string>>{
             {0.081674L, "0,08167", "0.08167"},
             {1.0L, "1", "1"},
             {2010.0L, "2010", "2010"},
             {0.4862L, "0,4862", "0.4862"},
             {12345.6L, "1,235 × 10⁴", "1.235 × 10⁴"},
             {1e8L, "10⁸", "10⁸"},
             {0.00001234L, "1,234 × 10⁻⁵", "1.234 × 10⁻⁵"},
             {-0.5L, "−0,5", "−0.5"},
         }) {
        EXPECT_EQ(AlgarismosDaLeitura(valor, TIdioma::Portugues), portugues) << static_cast<double>(valor);
        EXPECT_EQ(AlgarismosDaLeitura(valor, TIdioma::Ingles), ingles) << static_cast<double>(valor);
    }
}

// One search whose trial 12 raised the cost by 50 and was undone, trial 13 lowered it (no draw),
// trial 14 kept it; the rest as the test run makes them.
TDadosDoGrafico TresTentativas()
{
    return CorridaDeTeste(2, [](std::size_t i, TLinhaDeRastro& l) {
        TTentativa& t = l.tentativa;
        t.a = 2;
        t.b = 4;
        t.nA = 0;
        t.nB = 6;
        if (i == 12) {
            t.custoNovo = 3350;
            t.x = 0.4862L;
            t.y = 0.081674L;
            t.mantida = false;
        } else if (i == 13) {
            t.custoNovo = 3250;
            t.sorteouFracao = false;
        }
    });
}

TEST(LeituraDaTentativa, TellsTheTrialsFigures)
{
    const TDadosDoGrafico d = TresTentativas();
    const std::size_t n = d.tentativas.size();
    const auto temperatura = AlgarismosDaLeitura(TemperaturaDeTeste(1, 2), TIdioma::Portugues);
    const auto temperature = AlgarismosDaLeitura(TemperaturaDeTeste(1, 2), TIdioma::Ingles);
    for (const auto& [tentativa, portugues, ingles] :
         std::vector<std::tuple<std::optional<std::size_t>, std::string, std::string>>{
             {std::nullopt,
              "Aponte uma tentativa (ou use as setas) para ver os seus números; Enter amplia a sua busca, F5 faz a "
              "próxima.",
              "Point at a trial (or use the arrow keys) to see its figures; Enter zooms into its search, F5 runs the "
              "next one."},
             {12,
              "Busca 1, nível 2, temperatura " + temperatura +
                  ", tentativa 13 de 180: noite 1 da casa 2 trocada com a noite 7 da casa 4, custo de 3300 para 3350 "
                  "(+50); sorteio 0,4862, limiar 0,08167, desfeita.",
              "Search 1, level 2, temperature " + temperature +
                  ", trial 13 of 180: night 1 of house 2 exchanged with night 7 of house 4, cost 3300 to 3350 (+50); "
                  "draw 0.4862, threshold 0.08167, undone."},
             {13,
              "Busca 1, nível 2, temperatura " + temperatura +
                  ", tentativa 14 de 180: noite 1 da casa 2 trocada com a noite 7 da casa 4, custo de 3300 para 3250 "
                  "(−50); o custo desceu, mantida sem sorteio.",
              "Search 1, level 2, temperature " + temperature +
                  ", trial 14 of 180: night 1 of house 2 exchanged with night 7 of house 4, cost 3300 to 3250 (−50); "
                  "the cost fell, kept without a draw."},
             {179,
              "Busca 2, nível 9, temperatura " + AlgarismosDaLeitura(TemperaturaDeTeste(2, 9), TIdioma::Portugues) +
                  ", tentativa 180 de 180: noite 1 da casa 2 trocada com a noite 7 da casa 4, custo de 3300 para 3300 "
                  "(sem mudança); sorteio 0,5, limiar 1, mantida.",
              "Search 2, level 9, temperature " + AlgarismosDaLeitura(TemperaturaDeTeste(2, 9), TIdioma::Ingles) +
                  ", trial 180 of 180: night 1 of house 2 exchanged with night 7 of house 4, cost 3300 to 3300 (no "
                  "change); draw 0.5, threshold 1, kept."},
         }) {
        EXPECT_EQ(LeituraDaTentativa(d, tentativa, n, TIdioma::Portugues), portugues);
        EXPECT_EQ(LeituraDaTentativa(d, tentativa, n, TIdioma::Ingles), ingles);
    }
    EXPECT_EQ(LeituraDaTentativa(TDadosDoGrafico{}, std::nullopt, 0, TIdioma::Portugues), "");
    // A long run's older searches keep their summary only.
    const TDadosDoGrafico longa = CorridaDeTeste(static_cast<int>(kBuscasComCadaTentativa) + 2);
    EXPECT_EQ(LeituraDaTentativa(longa, 0, longa.tentativas.size(), TIdioma::Portugues),
              "Uma busca antiga: só o seu resumo é guardado, não as suas tentativas.");
}

// The x the pointer is at picks the trial the layout drew there, at every size and density, the
// run summed up or not: every panel's plot area spans the trials (or the searches they make up)
// over the same pixels, which TentativaEm takes back.
TEST(NavegacaoDaBusca, ThePointerPicksTheTrialTheLayoutDrewThere)
{
    for (const int buscas : {1, 3, 51})
        for (const TMedidasDoGrafico m :
             {TMedidasDoGrafico{480, 300}, TMedidasDoGrafico{662, 600}, TMedidasDoGrafico{1280, 960}}) {
            const TDadosDoGrafico d = CorridaDeTeste(buscas);
            const std::size_t n = d.tentativas.size();
            const TDesenho desenho = DisporGrafico(d, Percorrer(d), m, TIdioma::Portugues, MedidaDeTabela);
            ASSERT_FALSE(desenho.paineis.empty());
            for (const TPainelDisposto& p : desenho.paineis) {
                const std::string qual = p.titulo + " at " + std::to_string(m.largura) + ", " + std::to_string(buscas);
                EXPECT_DOUBLE_EQ(p.area.x, kEsquerda) << qual;
                EXPECT_DOUBLE_EQ(p.area.largura, m.Plano()) << qual;
                EXPECT_DOUBLE_EQ(p.xDe, 0) << qual;
                // In trials, or in searches of 90 trials each once summed up.
                EXPECT_TRUE(p.xAte == static_cast<double>(n) || p.xAte * kTentativasPorBusca == static_cast<double>(n))
                    << qual << ": " << p.xAte;
                // Where the panel puts the start of trial t, and its middle, is trial t.
                for (const std::size_t t : {std::size_t{0}, n / 3, n - 1}) {
                    const double inicio = p.area.x + p.area.largura * static_cast<double>(t) / static_cast<double>(n);
                    EXPECT_EQ(TentativaEm(inicio + 1e-6, n, m), t) << qual;
                    EXPECT_EQ(TentativaEm(MeioDaTentativa(t, n, m), n, m), t) << qual;
                }
                EXPECT_EQ(TentativaEm(p.area.x - 0.5, n, m), std::nullopt) << qual;
                EXPECT_EQ(TentativaEm(p.area.Direita(), n, m), std::nullopt) << qual;
            }
        }
    EXPECT_EQ(TentativaEm(200, 0, {}), std::nullopt);
    EXPECT_EQ(TentativaEm(std::numeric_limits<double>::quiet_NaN(), 90, {}), std::nullopt);
}

TEST(NavegacaoDaBusca, KeysStepAlongTheTrialsWithinTheShownOnes)
{
    const TDadosDoGrafico d = CorridaDeTeste(2);
    TNavegacaoDaBusca v;
    v.Definir(&d);
    using P = TNavegacaoDaBusca::TPasso;
    // Each step: whether the pick changed, and the trial picked after it.
    for (const auto& [passo, mudou, depois] : std::vector<std::tuple<P, bool, std::size_t>>{
             {P::Anterior, true, 0}, // the first pick, even going left
             {P::Anterior, false, 0},
             {P::Seguinte, true, 1},
             {P::Ultima, true, 179},
             {P::Seguinte, false, 179},
             {P::Anterior, true, 178},
             {P::Primeira, true, 0},
         }) {
        EXPECT_EQ(v.Mover(passo), mudou);
        EXPECT_EQ(v.Tentativa(), depois);
    }
    // Right with nothing picked picks the first.
    TNavegacaoDaBusca outra;
    outra.Definir(&d);
    EXPECT_TRUE(outra.Mover(P::Seguinte));
    EXPECT_EQ(outra.Tentativa(), 0u);
    EXPECT_FALSE(TNavegacaoDaBusca{}.Mover(P::Ultima)) << "nothing to pick before any search";
}

TEST(NavegacaoDaBusca, ZoomsIntoTheSearchOfThePickedTrialAndBack)
{
    TDadosDoGrafico d = CorridaDeTeste(3);
    TNavegacaoDaBusca v;
    v.Definir(&d);
    EXPECT_FALSE(v.Ampliar()) << "no trial picked yet";
    ASSERT_TRUE(v.Selecionar(100)); // in search 2
    ASSERT_TRUE(v.Ampliar());
    EXPECT_FALSE(v.Ampliar()) << "already zoomed";
    EXPECT_EQ(v.BuscaAmpliada(), 2u);
    EXPECT_EQ(v.Tentativas(), static_cast<std::size_t>(kTentativasPorBusca));
    EXPECT_EQ(v.Mostrados().buscas, 1u);
    EXPECT_EQ(v.Ampliacao(TIdioma::Portugues), "Ampliada na busca 2 de 3. Backspace, ou outro duplo clique, mostra de "
                                               "novo a corrida inteira; uma nova busca também.");
    // The zoomed search is summed up as the whole run's store summed it: the same picture of it.
    const TBuscaNoPercurso& so = v.Mostrados().tentativas.Buscas().at(0);
    const TBuscaNoPercurso& naCorrida = d.tentativas.Buscas().at(1);
    EXPECT_EQ(std::tie(so.cenario, so.busca, so.sorteadas, so.mantidas, so.abaixoDeUma, so.abaixoDeDez, so.niveis,
                       so.diferentesAoFim, so.menorTemperatura, so.maiorTemperatura),
              std::tie(naCorrida.cenario, naCorrida.busca, naCorrida.sorteadas, naCorrida.mantidas,
                       naCorrida.abaixoDeUma, naCorrida.abaixoDeDez, naCorrida.niveis, naCorrida.diferentesAoFim,
                       naCorrida.menorTemperatura, naCorrida.maiorTemperatura));
    EXPECT_EQ(v.Tentativa(), std::nullopt) << "a pick in the whole run means nothing in the zoom";
    ASSERT_TRUE(v.Mover(TNavegacaoDaBusca::TPasso::Ultima));
    EXPECT_TRUE(v.Leitura(TIdioma::Ingles).starts_with("Search 2, level 9, temperature "))
        << v.Leitura(TIdioma::Ingles);
    EXPECT_NE(v.Leitura(TIdioma::Ingles).find(", trial 90 of 90: "), std::string::npos) << v.Leitura(TIdioma::Ingles);

    // Back: the whole run, nothing picked, no notice.
    ASSERT_TRUE(v.Reduzir());
    EXPECT_FALSE(v.Reduzir());
    EXPECT_EQ(v.Tentativas(), d.tentativas.size());
    EXPECT_EQ(v.Tentativa(), std::nullopt);
    EXPECT_EQ(v.Ampliacao(TIdioma::Portugues), "");

    // A new search while zoomed shows the whole run again; one while not keeps the pick.
    v.Selecionar(5);
    v.Ampliar();
    const TDadosDoGrafico mais = CorridaDeTeste(4);
    d = mais;
    EXPECT_TRUE(v.Definir(&d));
    EXPECT_FALSE(v.Ampliado());
    EXPECT_EQ(v.Tentativas(), 4u * kTentativasPorBusca);
    v.Selecionar(7);
    EXPECT_FALSE(v.Definir(&d));
    EXPECT_EQ(v.Tentativa(), 7u);
    // A search summed up only has no trials to zoom into.
    const TDadosDoGrafico longa = CorridaDeTeste(static_cast<int>(kBuscasComCadaTentativa) + 2);
    v.Definir(&longa);
    v.Selecionar(0);
    EXPECT_FALSE(v.Ampliar());
}

} // namespace
