// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cenario.h"
#include "Random.h"
#include "SorteiosDeTeste.h"

namespace {

using Ordem = std::vector<const TNoite*>;

// Collects the addresses of a house's nights in list order, not copies, so comparing two snapshots
// checks both which records the house holds and where they stand.
Ordem NoitesDe(const TSolucao& s, std::int32_t casa)
{
    Ordem ordem;
    for (std::int32_t k = 0; k < s.Casas[casa].Noites.Count(); ++k)
        ordem.push_back(&s.Casas[casa].Noites[k]);
    return ordem;
}

// Members are built in declaration order, so fonte exists before the scenario is constructed and
// outlives it.
class TrocarNoitesTest : public ::testing::Test {
protected:
    FonteReiniciada fonte;
    TCenario c;
};

TEST_F(TrocarNoitesTest, WorkedExampleOfPositionsThreeAndSeven)
{
    const Ordem a = NoitesDe(*c.Solucao, 0);
    const Ordem b = NoitesDe(*c.Solucao, 1);
    // Each night leaves its place, the later ones move up, and the incoming night goes to the end:
    // house 0 loses a[3], a[4] becomes its position 3, and b[7] lands at position 11.
    c.Solucao->TrocarNoites(0, 1, 3, 7);
    EXPECT_EQ(NoitesDe(*c.Solucao, 0),
              (Ordem{a[0], a[1], a[2], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], b[7]}));
    EXPECT_EQ(NoitesDe(*c.Solucao, 1),
              (Ordem{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[8], b[9], b[10], b[11], a[3]}));
}

struct IndiceRuim {
    std::int32_t casaA, casaB, noiteA, noiteB;
    // Kept apart from the arguments because several may be bad at once: {0, 9, 20, 30} must report
    // 20, which shows that house A's night is read before house B.
    std::int32_t indiceNaMensagem;
    friend void PrintTo(const IndiceRuim& p, std::ostream* os)
    {
        *os << "(" << p.casaA << ", " << p.casaB << ", " << p.noiteA << ", " << p.noiteB << ")";
    }
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TrocarNoitesIndiceRuim : public TrocarNoitesTest, public ::testing::WithParamInterface<IndiceRuim> {};

TEST_P(TrocarNoitesIndiceRuim, FailsWithTheListErrorAndChangesNothing)
{
    const IndiceRuim p = GetParam();
    // Every house is recorded, since a failure at the last read, as with night 12 of house 1, must
    // not leave house 0 already missing a night.
    std::vector<Ordem> antes;
    for (int h = 0; h < 6; ++h)
        antes.push_back(NoitesDe(*c.Solucao, h));
    try {
        c.Solucao->TrocarNoites(p.casaA, p.casaB, p.noiteA, p.noiteB);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(p.indiceNaMensagem) + ")");
    }
    for (int h = 0; h < 6; ++h)
        EXPECT_EQ(NoitesDe(*c.Solucao, h), antes[static_cast<std::size_t>(h)]) << "house " << h;
}

// One bad index at each of the four reads, in the order they are made; the first bad read names
// its index even when a later argument is bad too.
INSTANTIATE_TEST_SUITE_P(EachRead, TrocarNoitesIndiceRuim,
                         ::testing::Values(IndiceRuim{6, 1, 0, 0, 6}, IndiceRuim{-1, 1, 0, 0, -1},
                                           IndiceRuim{0, 1, 12, 0, 12}, IndiceRuim{0, 1, -3, 0, -3},
                                           IndiceRuim{0, 7, 0, 0, 7}, IndiceRuim{0, 1, 0, 12, 12},
                                           IndiceRuim{0, 1, 0, -1, -1}, IndiceRuim{0, 9, 20, 30, 20}));

// Position 11 is both where a night is taken and where the incoming one is appended, so here the
// exchange is its own inverse.
TEST_F(TrocarNoitesTest, ExchangingTheLastNightsTwiceRestoresBothHouses)
{
    const Ordem a = NoitesDe(*c.Solucao, 2);
    const Ordem b = NoitesDe(*c.Solucao, 5);
    c.Solucao->TrocarNoites(2, 5, 11, 11);
    // Without this check, an exchange that did nothing would also pass.
    EXPECT_NE(NoitesDe(*c.Solucao, 2), a);
    c.Solucao->TrocarNoites(2, 5, 11, 11);
    EXPECT_EQ(NoitesDe(*c.Solucao, 2), a);
    EXPECT_EQ(NoitesDe(*c.Solucao, 5), b);
}

// The first call leaves a[4] at position 3 and b[8] at position 7, so the second call exchanges
// those two instead of bringing a[3] back.
TEST_F(TrocarNoitesTest, RepeatingAnExchangeAtOtherPositionsDoesNotUndoIt)
{
    const Ordem a = NoitesDe(*c.Solucao, 0);
    c.Solucao->TrocarNoites(0, 1, 3, 7);
    c.Solucao->TrocarNoites(0, 1, 3, 7);
    EXPECT_NE(NoitesDe(*c.Solucao, 0), a);
}

TEST_F(TrocarNoitesTest, ManyExchangesKeepCountsNightsAndCost)
{
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    const std::int32_t custo = c.Solucao->Custo;
    std::vector<const TNoite*> todas;
    for (int h = 0; h < 6; ++h)
        for (const TNoite* n : NoitesDe(*c.Solucao, h))
            todas.push_back(n);
    // Sorting drops house and position, leaving just the set of records to compare: a lost or
    // duplicated night would show.
    std::sort(todas.begin(), todas.end());

    for (int i = 0; i < 500; ++i) {
        const std::int32_t a = Random(6);
        // The offset from a is 1 to 5, never a multiple of 6, so the houses always differ, as
        // TrocarNoites requires. With a = 4 and a draw of 3, b is 8 % 6 = 2.
        const std::int32_t b = (a + 1 + Random(5)) % 6;
        c.Solucao->TrocarNoites(a, b, Random(12), Random(12));
        c.Solucao->Avaliar(*c.Entrada, c.Pesos);
        ASSERT_EQ(c.Solucao->Custo, custo) << "after exchange " << i;
    }
    std::vector<const TNoite*> depois;
    for (int h = 0; h < 6; ++h) {
        ASSERT_EQ(c.Solucao->Casas[h].Noites.Count(), 12);
        for (const TNoite* n : NoitesDe(*c.Solucao, h))
            depois.push_back(n);
    }
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(depois, todas);
}

TEST_F(TrocarNoitesTest, TheSameHouseTwiceIsRefusedAndChangesNothing)
{
    const Ordem a = NoitesDe(*c.Solucao, 3);
    // Positions 2 and 11 both exist, so the repeated house is the sole reason for refusal.
    EXPECT_THROW(c.Solucao->TrocarNoites(3, 3, 2, 11), std::invalid_argument);
    EXPECT_EQ(NoitesDe(*c.Solucao, 3), a);
}

} // namespace
