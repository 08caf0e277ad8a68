/*
 * Exercises AdsBannerRequests, which holds show and hide wishes per slot until replay and lets
 * requests in range through afterwards. The tests call admit, then replay, and compare the slots
 * and wishes handed to the callback. The replay also makes the object ready, so the order of these
 * calls decides what admit answers.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ads/AdsBannerRequests.h"

namespace {

using Wishes = std::vector<std::pair<int, bool>>;

Wishes replayed(AdsBannerRequests& requests) {
    Wishes seen;
    requests.replay([&](int slot, bool show) { seen.emplace_back(slot, show); });
    return seen;
}

TEST(AdsBannerRequests, beforeReadinessOnlyTheLastWishPerSlotIsKept) {
    AdsBannerRequests requests(3);
    EXPECT_FALSE(requests.admit(1, true));
    EXPECT_FALSE(requests.admit(1, false));
    EXPECT_FALSE(requests.admit(3, false));
    EXPECT_FALSE(requests.admit(3, true));
    EXPECT_EQ(replayed(requests), (Wishes{{1, false}, {2, false}, {3, true}}))
        << "every slot is replayed, one nobody asked for as hidden";
    EXPECT_TRUE(requests.ready());
    EXPECT_TRUE(requests.admit(2, true)) << "once ready, requests are acted on";
}

TEST(AdsBannerRequests, slotsOutsideTheRangeAreIgnoredBeforeAndAfterReadiness) {
    AdsBannerRequests requests(2);
    for (int slot : {0, -1, 3, 1000}) EXPECT_FALSE(requests.admit(slot, true)) << slot;
    EXPECT_EQ(replayed(requests), (Wishes{{1, false}, {2, false}}));
    for (int slot : {0, -1, 3}) EXPECT_FALSE(requests.admit(slot, true)) << slot;
    // A negative count is taken as zero slots, so the replay calls nothing.
    AdsBannerRequests none(-4);
    EXPECT_EQ(none.slotCount(), 0);
    EXPECT_EQ(replayed(none), Wishes{});
}

}  // namespace
