#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/SoundKind.h"
#include "stage/StgBase.h"

namespace scenes {

// A sound an ending registers. A sound chapter 7 registered keeps that
// registration unless the ending frees it first to register it anew.
struct EndingSound {
    std::string_view name;
    SoundKind kind;
    bool loop;
    bool registerAnew = false;
};

// How the ending's trigger talk closes it.
enum class EndingClose {
    Blood,           // "damage" and the blood, then the black logo
    BlackLogo,
    StopBoatThenBlack,
    RifleThenBlack,
    WhiteLogo,       // over the ending's gallery picture
};

// Sounds that fade out with the automatic fade into a talk; the second one
// runs on the second fade so both go together.
struct EndingFade {
    int nextTalk;
    std::string_view first;
    std::string_view second;
};

// What one of endings 1 to 9 sets; the scripts differ in nothing else.
struct EndingPlan {
    int view;  // 0: the backlit figure instead of a view
    std::span<const EndingSound> sounds;
    int triggerTalk;
    EndingClose close;
    std::string_view galleryPicture;
    bool hidesBoat;
    std::span<const EndingFade> fades;
};

// Endings 1 to 9: a talk table read over one picture, the last talk closing
// with the ending logo. The player only reads.
class EndingBase : public stage::StgBase {
    NC_COMPONENT(EndingBase, stage::StgBase)
public:
    static constexpr double openingSeconds = 2.0;
    static constexpr double bloodSeconds = 2.0;

    explicit EndingBase(const EndingPlan& plan);

    void AwakeStg() override {}
    void StartStg() override;
    std::vector<std::string_view> registeredSounds() const override;
    void setEndTalkOption(const stage::Args& endRow) override;
    void scAutoFadeMoveTalkOpt(int nextTalk) override;
    void setObjOpteBg17() override;
    void setMaskOn();

    stage::Routine scFirstAction();
    stage::Routine scBloodEffect();

protected:
    void hideViewChild(const std::string& name) const;

private:
    void registerSounds() const;
    void showStartPicture();
    void close();

    const EndingPlan& plan_;
};

}  // namespace scenes
