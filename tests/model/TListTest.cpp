// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "TList.h"

namespace {

// Gives each value its own heap allocation, so two equal values are still separate records with
// different addresses. The removal tests rely on this.
TList<int> ListaDe(std::initializer_list<int> valores)
{
    TList<int> lista;
    for (int v : valores)
        lista.Add(std::make_unique<int>(v));
    return lista;
}

class TListIndexTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(TListIndexTest, ReadOutsideBoundsThrowsWithTheIndexInTheMessage)
{
    const TList<int> lista = ListaDe({10, 20, 30});
    const std::int32_t indice = GetParam();
    try {
        (void)lista[indice];
        FAIL() << "no error for index " << indice;
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), ("List index out of bounds (" + std::to_string(indice) + ")").c_str());
    }
}

// With three records the valid indices are 0 to 2, so -1 and 3 sit just outside each end; the two
// extremes would expose index arithmetic that overflows.
INSTANTIATE_TEST_SUITE_P(BadIndices, TListIndexTest, ::testing::Values(-1, 3, 4, INT32_MIN, INT32_MAX));

TEST(TList, ReadsInOrderOfAppending)
{
    const TList<int> lista = ListaDe({10, 20, 30});
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista[0], 10);
    EXPECT_EQ(lista[2], 30);
}

TEST(TList, RemoveTakesOutTheGivenRecordAndHandsItOver)
{
    TList<int> lista = ListaDe({10, 20, 30, 20});
    // The address is taken before the removal, because afterwards lista[1] is the record holding
    // 30.
    const int* segundo = &lista[1];
    std::unique_ptr<int> tirado = lista.Remove(lista[1]);
    ASSERT_EQ(tirado.get(), segundo);
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista[0], 10);
    EXPECT_EQ(lista[1], 30); // the ones behind moved up one place
    EXPECT_EQ(lista[2], 20); // an equal value elsewhere is a different record and stays
}

TEST(TList, RemoveOfARecordNotInTheListChangesNothing)
{
    TList<int> lista = ListaDe({1, 2});
    // Equals the first record in value but lives at another address, so a removal that compared
    // values would wrongly take that record out.
    const int fora = 1;
    EXPECT_EQ(lista.Remove(fora), nullptr);
    EXPECT_EQ(lista.Count(), 2);
}

} // namespace
