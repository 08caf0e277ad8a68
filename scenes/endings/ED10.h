#pragma once

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// The true ending: back in Cattleya's cell with the spanner, the butler's mask
// comes off, the water and the cable stop the beast, and the great door opens.
// It plays on the chapters' frame with all of their rules but no title card.
class ED10 : public ChapterBase {
    NC_COMPONENT(ED10, ChapterBase)
public:
    static constexpr int routeView = 16;
    static constexpr int scareRate = 20;
    static constexpr double openingSeconds = 2.0;
    static constexpr double revealSeconds = 2.5;
    static constexpr double waterSeconds = 2.0;
    static constexpr double shockSeconds = 3.0;
    static constexpr double doorSeconds = 2.5;
    static constexpr double doorFadeSeconds = 3.1;

    ED10();

    void StartStg() override;
    stage::Routine scFirstAction();
    void closePopUpOpt() override;

    stage::Routine scChara4Syoutai();
    stage::Routine scWaterAttack(int talk);
    stage::Routine scWaterBiribiri();
    stage::Routine scOpenTobira();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void setObjOpteBg7() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setObjOpteBg11() override;

protected:
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;

private:
    void endOfOpening();
    void endOfRefusal();
    void endOfUnbolting();
    void endOfTellingAll();
    void endOfFlood();
    void endOfUnlocking();
    void endOfWayOut();
    void showPadlock();
    void hidePadlock();
    void tapButler();
    void lookAtSpanner();
    bool holdsSpanner() const;
    void setCorridorMusic();
};

}  // namespace scenes
