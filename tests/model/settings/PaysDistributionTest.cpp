// The process-wide country of distribution.

#include "model/settings/PaysDistribution.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TEST(PaysDistribution, FranceTantQueRienNeLeChange) {
    EXPECT_EQ(PaysDeDistribution(), IBP_FRANCE);
    {
        TPaysDeDistributionTemporaire italie(IBP_ITALIE);
        EXPECT_EQ(PaysDeDistribution(), IBP_ITALIE);
        {
            TPaysDeDistributionTemporaire angleterre(IBP_ANGLETERRE);
            EXPECT_EQ(PaysDeDistribution(), IBP_ANGLETERRE);
        }
        EXPECT_EQ(PaysDeDistribution(), IBP_ITALIE);
    }
    EXPECT_EQ(PaysDeDistribution(), IBP_FRANCE);
}

} // namespace
} // namespace vsm
