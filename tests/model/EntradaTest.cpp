// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Cenario.h"
#include "UObjetos.h"

namespace {

// Pins the built-in data to literal texts and counts. The style numbers run on different bases:
// artist i has style i + 3 (artist 7 gives "A: 10"), while night k has style k. The counts use
// ASSERT because the indexing below would leave the lists if they were shorter.
TEST(TEntrada, GerarDadosBuildsTheFixedInstance)
{
    auto entrada = TEntrada::Create();
    entrada->GerarDados();
    ASSERT_EQ(entrada->Artistas.Count(), 8);
    ASSERT_EQ(entrada->Noites.Count(), 12);
    ASSERT_EQ(entrada->Casas.Count(), 6);
    // The texts at both ends of each list, as the program shows and compares them.
    EXPECT_EQ(entrada->Artistas[0].Nome, "Nome. do artista: 0");
    EXPECT_EQ(entrada->Artistas[0].Estilo, "A: 3");
    EXPECT_EQ(entrada->Artistas[7].Nome, "Nome. do artista: 7");
    EXPECT_EQ(entrada->Artistas[7].Estilo, "A: 10");
    EXPECT_EQ(entrada->Noites[0].Estilo, "A: 0");
    EXPECT_EQ(entrada->Noites[11].Estilo, "A: 11");
    EXPECT_EQ(entrada->Casas[0].Nome, "N. da casa: 0");
    EXPECT_EQ(entrada->Casas[5].Nome, "N. da casa: 5");
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(entrada->Noites[k].Artista, -1);
    for (int h = 0; h < 6; ++h) {
        const TCasa& casa = entrada->Casas[h];
        EXPECT_EQ(casa.Noites.Count(), 0);
        EXPECT_EQ(casa.Diferentes, 0);
        EXPECT_EQ(casa.Objetivo, 0);
    }
}

// Checks that a record's text depends on its index and not on the list's length, so the larger
// instance repeats the fixed one as its beginning. Artist 8, beyond the fixed eight, continues the
// rule with 8 + 3 = 11.
TEST(TEntrada, InstancesOfOtherSizesFollowTheSameRules)
{
    const auto fixa = CriarEntrada();
    const auto maior = CriarEntrada({.Casas = 60, .Noites = 120, .Artistas = 9});
    ASSERT_EQ(maior->Casas.Count(), 60);
    ASSERT_EQ(maior->Noites.Count(), 120);
    ASSERT_EQ(maior->Artistas.Count(), 9);
    EXPECT_EQ(maior->Artistas[8].Estilo, "A: 11");
    EXPECT_EQ(maior->Noites[119].Estilo, "A: 119");
    EXPECT_EQ(maior->Casas[59].Nome, "N. da casa: 59");
    // What the fixed instance has, the larger one has the same.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(maior->Artistas[i].Estilo, fixa->Artistas[i].Estilo);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(maior->Noites[k].Estilo, fixa->Noites[k].Estilo);
    for (int h = 0; h < 6; ++h)
        EXPECT_EQ(maior->Casas[h].Nome, fixa->Casas[h].Nome);
}

// Since artist i has style i + 3, night k matches artist k - 3: night 3 takes artist 0 and night
// 10 takes artist 7. Nights 0, 1, 2 and 11 find no match.
TEST(TEntrada, NightsThreeToTenAreEachMatchedByExactlyOneArtist)
{
    auto entrada = TEntrada::Create();
    entrada->GerarDados();
    for (int k = 0; k < 12; ++k) {
        int casamentos = 0;
        for (int i = 0; i < 8; ++i)
            casamentos += entrada->Artistas[i].Estilo == entrada->Noites[k].Estilo ? 1 : 0;
        const bool temPar = k >= 3 && k <= 10;
        EXPECT_EQ(casamentos, temPar ? 1 : 0) << "night " << k;
        // The count does not tell which artist matched, so the index is checked too. The guard
        // keeps k - 3 within 0 to 7.
        if (temPar) {
            EXPECT_EQ(entrada->Artistas[k - 3].Estilo, entrada->Noites[k].Estilo);
        }
    }
}

// Both instances stay alive during the comparison, so different addresses prove separate records.
TEST(TEntrada, TwoInstancesAreEqualAndShareNoRecord)
{
    auto primeira = TEntrada::Create();
    primeira->GerarDados();
    auto segunda = TEntrada::Create();
    segunda->GerarDados();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(primeira->Artistas[i].Estilo, segunda->Artistas[i].Estilo);
        EXPECT_NE(&primeira->Artistas[i], &segunda->Artistas[i]);
    }
    for (int k = 0; k < 12; ++k)
        EXPECT_NE(&primeira->Noites[k], &segunda->Noites[k]);
    for (int h = 0; h < 6; ++h) {
        EXPECT_EQ(primeira->Casas[h].Nome, segunda->Casas[h].Nome);
        EXPECT_NE(&primeira->Casas[h], &segunda->Casas[h]);
    }
}

} // namespace
