#pragma once

#include <functional>
#include <vector>

// Banner show and hide wishes per slot (1-based). Until the ad configuration
// is in, only the last wish per slot is remembered; when it comes in, every
// slot gets its wish replayed, and a slot nobody asked for is hidden.
class AdsBannerRequests {
public:
    using Act = std::function<void(int slot, bool show)>;

    explicit AdsBannerRequests(int slotCount = 0);

    int slotCount() const { return static_cast<int>(pending_.size()); }
    bool isSlot(int slot) const { return slot >= 1 && slot <= slotCount(); }
    bool ready() const { return ready_; }

    // True when the caller should act on the wish now; false when it was
    // remembered for later or names no slot.
    bool admit(int slot, bool show);

    // Becomes ready and replays every slot's last wish through act, in slot order.
    void replay(const Act& act);

private:
    std::vector<bool> pending_;
    bool ready_ = false;
};
