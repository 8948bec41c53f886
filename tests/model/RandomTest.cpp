// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Random.h"

namespace {

// Pins the number generator to an exact sequence by checking both its results and the global
// RandomState behind them. Every test starts from state 0, set in SetUp, because the state is
// shared and would otherwise carry over from whatever ran before.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { RandomState = 0; }
};

TEST_F(RandomTest, StatesAfterFirstFiveCallsDoNotDependOnN)
{
    // Each state is the previous one times kMultiplicadorRandom plus 1, modulo 2^32, so 0 gives 1
    // and 1 gives 134775814.
    const std::vector<std::uint32_t> esperados{1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
    const std::vector<std::int32_t> ns{8, 0, 1, 100000000, -5};
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        Random(ns[i]);
        EXPECT_EQ(RandomState, esperados[i]) << "after call " << i + 1;
    }
}

TEST_F(RandomTest, TenDrawsOfEightFromStart)
{
    std::vector<std::int32_t> sorteios;
    for (int i = 0; i < 10; ++i)
        sorteios.push_back(Random(8));
    EXPECT_EQ(sorteios, (std::vector<std::int32_t>{0, 0, 6, 1, 2, 5, 2, 1, 2, 3}));
}

TEST_F(RandomTest, ZeroAndOneAlwaysGiveZeroAndStillAdvance)
{
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t antes = RandomState;
        // The ranges 0 and 1 take turns; each still uses up one step.
        EXPECT_EQ(Random(i % 2), 0);
        EXPECT_EQ(RandomState, antes * kMultiplicadorRandom + 1u);
    }
}

TEST_F(RandomTest, SameStartReplaysSameSequence)
{
    std::vector<std::int32_t> primeira, segunda;
    for (int i = 0; i < 200; ++i)
        primeira.push_back(Random(i + 1));
    RandomState = 0;
    for (int i = 0; i < 200; ++i)
        segunda.push_back(Random(i + 1));
    EXPECT_EQ(primeira, segunda);
    for (int i = 0; i < 200; ++i) {
        EXPECT_GE(primeira[static_cast<std::size_t>(i)], 0);
        EXPECT_LT(primeira[static_cast<std::size_t>(i)], i + 1);
    }
}

} // namespace
