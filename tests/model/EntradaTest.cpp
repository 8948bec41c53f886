// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "UObjetos.h"

namespace {

TEST(TEntrada, GerarDadosBuildsTheFixedInstance)
{
    auto entrada = TEntrada::Create();
    entrada->GerarDados();
    ASSERT_EQ(entrada->Artistas.Count(), 8);
    ASSERT_EQ(entrada->Noites.Count(), 12);
    ASSERT_EQ(entrada->Casas.Count(), 6);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(entrada->Artistas[i].Nome, "Nome. do artista: " + std::to_string(i));
        EXPECT_EQ(entrada->Artistas[i].Estilo, "A: " + std::to_string(i + 3));
    }
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(entrada->Noites[k].Estilo, "A: " + std::to_string(k));
        EXPECT_EQ(entrada->Noites[k].Artista, -1);
    }
    for (int h = 0; h < 6; ++h) {
        const TCasa& casa = entrada->Casas[h];
        EXPECT_EQ(casa.Nome, "N. da casa: " + std::to_string(h));
        EXPECT_EQ(casa.Noites.Count(), 0);
        EXPECT_EQ(casa.Diferentes, 0);
        EXPECT_EQ(casa.Objetivo, 0);
    }
}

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
        if (temPar) {
            EXPECT_EQ(entrada->Artistas[k - 3].Estilo, entrada->Noites[k].Estilo);
        }
    }
}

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
