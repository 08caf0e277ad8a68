/*
 * Declares the last chapter as overrides of ChapterBase hooks for views, taps, talk ends and
 * single lines, with small handlers behind them. Many taps only start a talk, so the state to
 * watch is small: route marks and lid flags share the base's stageFlg, and padlockOpened stands
 * beside them. A route mark set at a cell is read later by the corridor views, the iron door and
 * the arrival talk, so it must outlast the view it was set in.
 */
#pragma once

#include <string>

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 7, the last night: at one of the three cells she asks a prisoner to
// come along, and that prisoner's route runs through the flood and the iron
// door to a last question whose answer picks the ending. A play that starts
// with the key icon can open the incinerator's padlock for the spanner and the
// half-locket, which Cattleya takes to the true ending.
class Stg7 : public ChapterBase {
    NC_COMPONENT(Stg7, ChapterBase)
public:
    Stg7();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void setObjOpteBg3() override;
    void setObjOpteBg6() override;
    void setObjOpteBg7() override;
    void setObjOpteBg9() override { keepMainMusic(); }
    void setObjOpteBg10() override { keepMainMusic(); }
    void setObjOpteBg11() override { keepMainMusic(); }
    void setObjOpteBg13() override;
    void fadeMoveViewOpt() override;
    void setAnswerBtn() override;

    void showKatorea();
    stage::Routine scWaterAttack(int talk);
    stage::Routine scBoatFuwato();

    // Set by tapPadlock and read by lid 3 and the setup of view 13. Unlike the lid flags, it isn't
    // reset when that view is rebuilt.
    bool padlockOpened = false;

    // The route marks: which prisoner was asked last (1 Yūko, 2 Natsumi, 3 Cattleya).
    bool routeMarked(int route) const { return stageFlg[static_cast<std::size_t>(route)]; }
    // Tells whether a route is under way. The views use it to close other exits, and the iron door
    // ignores taps until it is true.
    bool anyRouteMarked() const { return routeMarked(1) || routeMarked(2) || routeMarked(3); }

protected:
    void prepareStart() override;
    void titleCardEndsOpt() override;
    int firstTalk() const override { return 30; }
    int gameOverTalk() const override { return 58; }
    int scareTalk() const override { return 59; }
    int trapTalk() const override { return 15; }
    // askAtCell marks the route before an answer is given, so a cancelled question must clear it.
    // A mark left behind would close the corridor exits and open the iron door with nobody coming
    // along.
    void cancelQuestionOpt() override { markRoute(0); }
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;
    const Recipe* recipeFor(const std::string& itemId) const override;

private:
    // Lids 1 to 3 use slots 11 to 13, clear of the route marks in slots 1 to 3. The result is a
    // reference, so assigning to it changes the flag.
    bool& lidOpen(int lid) { return stageFlg[static_cast<std::size_t>(10 + lid)]; }
    void markRoute(int route);
    void keepMainMusic();
    void setViewSprite(const std::string& path, const std::string& sprite) const;
    void showFinalPanel(const char* panel, const char* unlockKey);

    // Taps.
    void tapWater();
    void tapBars() { tapTalk(26); }
    void tapBed() { tapTalk(23); }
    void tapMirror();
    void tapWindow() { tapTalk(24); }
    void tapToilet() { tapTalk(25); }
    void tapBlanket() { tapTalk(16); }
    void tapScrew() { tapTalk(22); }
    // Cells 14, 15 and 16 stand for routes 1, 2 and 3. Cell 16 has a body of its own because
    // Cattleya may already be standing in the view.
    void tapCell14() { askAtCell(1); }
    void tapCell15() { askAtCell(2); }
    void tapCell16();
    void askAtCell(int route);
    void tapKatorea();
    void tapSebastian();
    void tapFlame() { tapTalk(27); }
    void tapWall() { tapTalk(17); }
    void tapIronDoor();
    void tapClawMarks() { tapTalk(21); }
    void tapCat() { tapTalk(19); }
    void tapCeiling() { tapTalk(18); }
    void tapBarrel() { tapTalk(61); }
    void tapNest() { tapTalk(6); }
    void tapCorridorEnd() { tapTalk(7); }
    void tapChandelier() { tapTalk(8); }
    void tapStone() { tapTalk(9); }
    void tapDoor12() { tapTalk(10); }
    void tapIncinerator() { tapTalk(11); }
    void tapTank() { tapTalk(12); }
    void tapDrain() { tapTalk(13); }
    void tapLid1();
    void tapLid2();
    void tapLid3();
    void tapGroove() { tapTalk(14); }
    void toCell14() { fadeMoveView({"14"}); }
    void toCell15() { fadeMoveView({"15"}); }
    void toCell16() { fadeMoveView({"16"}); }
    void tapShelf() { tapTalk(1); }
    void tapCauldron() { tapTalk(2); }
    void tapPipes() { tapTalk(3); }
    void tapSpanner();
    void tapPadlock();

    // Ends of talks.
    void endSpoutTalk34() { startEvent(scWaterAttack(34)); }
    void endSpoutTalk42() { startEvent(scWaterAttack(42)); }
    void endSpoutTalk50() { startEvent(scWaterAttack(50)); }
    void runToTheIronDoor();
    void endRoute1();
    void endRoute2() { showFinalPanel("Question/Question1-6", "NatukiED"); }
    void endRoute3() { showFinalPanel("Question/Question1-7", "KatoreaED"); }
    void startBoat() { startEvent(scBoatFuwato()); }
    void endSpannerTalk();
    void showKatoreaAgain() { showViewChild("katorea", true); }

    // Per-line staging.
    void guardComesDown() { showViewChild("kansyu", true); }
    void guardIsGone();
    void shockStrikes() { showViewChild("kuwagatabiribiri", true); }
    void shockEnds();
    void openingLightUp();
    void lightWidens() { playGyakkouTween("gyakkou_3a"); }
    void lightWidensMore() { playGyakkouTween("gyakkou_3b"); }
    void figureAppears() { playGyakkouTween("gyakkou_2"); }
    void wholeSceneShown();
    void playGyakkouTween(const char* piece) const;
    // The pointer is borrowed from eventObj and must not be kept after that object is destroyed.
    engine::GameObject* gyakkouPiece(const char* piece) const;
};

}  // namespace scenes
