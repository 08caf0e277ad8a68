/*
 * Stores the wishes in a vector indexed by slot - 1 until replay opens the gate.
 */
#include "ads/AdsBannerRequests.h"

#include <algorithm>

AdsBannerRequests::AdsBannerRequests(int slotCount)
    : pending_(static_cast<std::size_t>(std::max(0, slotCount)), false) {}

bool AdsBannerRequests::admit(int slot, bool show) {
    if (!isSlot(slot)) return false;
    if (ready_) return true;
    pending_[static_cast<std::size_t>(slot - 1)] = show;
    return false;
}

void AdsBannerRequests::replay(const Act& act) {
    // Set before the loop, so an admit made from inside act is acted on, not stored.
    ready_ = true;
    const std::vector<bool> wishes = pending_;
    for (std::size_t i = 0; i < wishes.size(); ++i) act(static_cast<int>(i) + 1, wishes[i]);
}
