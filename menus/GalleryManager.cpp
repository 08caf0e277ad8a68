/*
 * Runs the gallery's pages: on start the stored endings decide which locks come off, and from then
 * on buttons drive everything. The arrows go through slideTo, which moves the whole strip of pages
 * with a tween and covers the screen with goAllNonActive until a timed routine lifts it. Stills
 * are created under bottomObj and held in goStill, one at a time. The ways out to a profile, the
 * epilogue or another scene share bMoveSceneFlg, which also keeps a finishing slide from lifting
 * the cover during a departure.
 */
#include "menus/GalleryManager.h"

#include <optional>

#include "core/AppManager.h"
#include "core/ArgReader.h"
#include "core/FlagString.h"
#include "core/MyMethod.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/platform/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"
#include "menus/GalleryStillTemplates.h"
#include "menus/MenuScreen.h"

namespace {

constexpr MenuScreen::Sound gallerySounds[] = {
    {"bgm_gallery", SoundKind::BGM, 1.0f, true},
    {"button", SoundKind::SE},
    {"cancel", SoundKind::SE},
};

constexpr int truePage = 4;
// Marks 0 to 8 belong to pages 1 to 3, three each; the tenth mark, at index 9, opens the last
// page.
constexpr int trueEndingIndex = 9;
constexpr int firstProfile = 1;
constexpr int lastProfile = 4;
constexpr std::string_view firstStatus = "first";
constexpr std::string_view thirdEndingStatus = "AnotherEndComp";
constexpr std::string_view secondLockPicture = "gallery_button4_rock2";

engine::Prefs& galleryPrefs() { return engine::Engine::current().prefs(); }

// The destination is stored before the move to "Load" is requested, so it is already in place when
// that scene takes over.
void goIntoTheGame(AppManager& app) {
    app.sNextScene = "Game";
    app.setMoveScene("Load");
}

// There is no bounds check: endings must be longer than index, which setCharaStatus relies on
// FlagString::read to provide.
bool reached(const std::string& endings, int index) { return endings[static_cast<std::size_t>(index)] == '1'; }

// A profile the game scene has no script for would leave it with nothing to play.
std::optional<int> profileNumber(const std::string& text) {
    const auto number = engine::parseInt(text);
    if (!number || *number < firstProfile || *number > lastProfile) return std::nullopt;
    return number;
}

}  // namespace

NC_METHODS(GalleryManager, engine::method("setNextChara", &GalleryManager::setNextChara),
           engine::method("setBackChara", &GalleryManager::setBackChara),
           engine::methodArgs("showStill", &GalleryManager::showStill),
           engine::method("closeStill", &GalleryManager::closeStill),
           engine::methodArgs("setGoToProfile", &GalleryManager::setGoToProfile),
           engine::routine("scGoToProfile", &GalleryManager::scGoToProfile),
           engine::routine("scGoToGojitu", &GalleryManager::scGoToGojitu),
           engine::routine("scTimeLagAllNoActive", &GalleryManager::scTimeLagAllNoActive),
           engine::methodArgs("startScene", &GalleryManager::startScene),
           engine::routine("scFadeIn", &GalleryManager::scFadeIn),
           engine::method("touchAvailable", &GalleryManager::touchAvailable))
NC_REGISTER_COMPONENT(GalleryManager)

void GalleryManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("bottomObj", bottomObj);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goBack", goBack);
    fields.read("goFadeOut", goFadeOut);
    for (int page = 1; page <= pageCount; ++page)
        fields.read("goChara" + std::to_string(page), goChara[static_cast<std::size_t>(page)]);
    fields.read("footerBtnB", footerBtnB);
    fields.read("footerBtnA", footerBtnA);
    fields.read("goPages", goPages);
}

// The stills must be loadable before the first button sends for one.
void GalleryManager::onCreate() { addGalleryStillTemplates(engine::Engine::current().resources()); }

std::vector<std::string_view> GalleryManager::registeredSounds() const { return MenuScreen::namesOf(gallerySounds); }

void GalleryManager::onStart() {
    MenuScreen::setSounds(gallerySounds);
    MenuScreen::play("bgm_gallery");
    iGalleryCharaNum = 1;
    setCharaStatus();
}

void GalleryManager::setCharaStatus() {
    // An old or edited store may hold fewer than ten marks; the missing ones are endings not reached.
    const std::string endings = FlagString::read(galleryPrefs(), SaveKeys::ClearEndingNum, FlagString::endingCount);
    // The order matters. The first pass writes the basic status, the second overwrites it where
    // the third ending was reached, and the last reads the result to choose the locks. Swapping
    // the first two would reduce a completed page to the basic status.
    chkFirstKaihou(endings);
    chkAnotherEd(endings);
    chkSecondKaihou();
}

void GalleryManager::chkFirstKaihou(const std::string& endings) {
    for (int page = 1; page < truePage; ++page) {
        // Index of the page's first mark: page 2 gives 3, so marks 3, 4 and 5 are tested, and one
        // of them is enough to open the page.
        const int first = 3 * page - 3;
        if (!(reached(endings, first) || reached(endings, first + 1) || reached(endings, first + 2))) continue;
        sCharaStatus[static_cast<std::size_t>(page)] = firstStatus;
        setPageChild(page, "Lock", false);
        setPageChild(page, "content", true);
    }
    if (!reached(endings, trueEndingIndex)) return;
    setPageChild(truePage, "Lock", false);
    setPageChild(truePage, "content", true);
    setPageChild(truePage, "content/btn4/Lock", false);
    // The true ending alone opens btn4 on this page; btn3 also needs its own stored mark.
    if (galleryPrefs().getString(SaveKeys::gojitudan) == "1") setPageChild(truePage, "content/btn3/Lock", false);
}

void GalleryManager::chkAnotherEd(const std::string& endings) {
    for (int page = 1; page < truePage; ++page) {
        // The last of the page's three marks: index 5 for page 2.
        if (reached(endings, 3 * page - 1)) sCharaStatus[static_cast<std::size_t>(page)] = thirdEndingStatus;
    }
}

// With the third ending both btn3 and btn4 lose their locks. Otherwise the lock on btn4 stays and
// only its picture changes, while btn3 is left as it was.
void GalleryManager::chkSecondKaihou() {
    for (int page = 1; page < truePage; ++page) {
        setPageChild(page, "content/btn4", true);
        if (sCharaStatus[static_cast<std::size_t>(page)] == thirdEndingStatus) {
            setPageChild(page, "content/btn4/Lock", false);
            setPageChild(page, "content/btn3/Lock", false);
            continue;
        }
        const engine::GameObject* chara = goChara[static_cast<std::size_t>(page)].get();
        engine::GameObject* lock = chara != nullptr ? chara->findChild("content/btn4/Lock") : nullptr;
        if (auto* sprite = lock != nullptr ? lock->getComponent<engine::Sprite>() : nullptr)
            sprite->setSpriteName(std::string(secondLockPicture));
    }
}

// A page or child that isn't there is skipped silently, so a path that no longer matches the scene
// shows up only as a lock that never changes.
void GalleryManager::setPageChild(int page, std::string_view path, bool shown) {
    const engine::GameObject* chara = goChara[static_cast<std::size_t>(page)].get();
    if (engine::GameObject* child = chara != nullptr ? chara->findChild(path) : nullptr) child->setActive(shown);
}

void GalleryManager::setNextChara() {
    // The pages don't wrap round: the last one has no next, just as the first has no previous.
    if (iGalleryCharaNum >= pageCount) return;
    slideTo(iGalleryCharaNum + 1);
}

void GalleryManager::setBackChara() {
    if (iGalleryCharaNum <= 1) return;
    slideTo(iGalleryCharaNum - 1);
}

void GalleryManager::slideTo(int page) {
    MenuScreen::play("button");
    if (goStill) engine::Engine::current().destroy(goStill.get());
    goStill.reset();
    if (!goPages) return;
    // The previous slide's tween goes first, so that two tweens never set the position of goPages
    // at the same time.
    if (tmpTweenPos1) engine::Engine::current().destroy(tmpTweenPos1.get());
    tmpTweenPos1 = goPages->addComponent<engine::TweenPosition>();
    engine::TweenPosition& slide = *tmpTweenPos1;
    slide.duration = slideSeconds;
    // The strip moves left by one page width per page: going from page 2 to 3 runs from -666 to
    // -1332. The start is computed from iGalleryCharaNum, so that field must not be updated until
    // both ends are set.
    slide.from = {-pageWidth * static_cast<float>(iGalleryCharaNum - 1), 0, 0};
    slide.to = {-pageWidth * static_cast<float>(page - 1), 0, 0};
    iGalleryCharaNum = page;
    showArrowsFor(page);
    slide.setEnabled(true);
    MenuScreen::setShown(goAllNonActive, true);
    // The cover stays for as long as the tween runs, which keeps further taps from starting a
    // slide halfway.
    startRoutine(scTimeLagAllNoActive(slideSeconds));
}

void GalleryManager::showArrowsFor(int page) {
    if (page < 1 || page > pageCount) return;
    // Page 1 shows only next, page 4 only back, the pages between show both.
    MenuScreen::setShown(footerBtnB, page < pageCount);
    MenuScreen::setShown(footerBtnA, page > 1);
}

engine::Routine GalleryManager::scTimeLagAllNoActive(float seconds) {
    co_await engine::waitSeconds(seconds);
    // A departure may have begun during the wait; the cover then belongs to it and must stay up.
    if (!bMoveSceneFlg) MenuScreen::setShown(goAllNonActive, false);
}

void GalleryManager::showStill(const engine::Args& args) {
    const std::string& name = ArgReader(args).text(0);
    if (name.empty()) return;
    MenuScreen::play("button");
    if (goStill) engine::Engine::current().destroy(goStill.get());
    // If no still could be made, the arrows and the back button are left alone, as there would be
    // no still whose closing brings them back.
    if (!setBottomObj("Gallery/" + name, goStill)) return;
    MenuScreen::setShown(footerBtnB, false);
    MenuScreen::setShown(footerBtnA, false);
    MenuScreen::setShown(goBack, false);
}

void GalleryManager::closeStill() {
    MenuScreen::play("cancel");
    if (goStill) engine::Engine::current().destroy(goStill.get());
    goStill.reset();
    MenuScreen::setShown(goBack, true);
    // Recomputed from the current page instead of switching both on, so the first and last pages
    // don't gain an arrow that leads nowhere.
    showArrowsFor(iGalleryCharaNum);
}

engine::GameObject* GalleryManager::setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot) {
    slot = MyLib::MyMethod::setInstantiate(path);
    MyLib::MyMethod::setParrent(slot.get(), bottomObj.get());
    return slot.get();
}

// Checks the request before playing the sound but leaves bMoveSceneFlg unset: scGoToProfile sets
// it, and would return at once if it were already set.
void GalleryManager::setGoToProfile(const engine::Args& args) {
    const std::string& profile = ArgReader(args).text(0);
    if (!profileNumber(profile) || bMoveSceneFlg) return;
    MenuScreen::play("button");
    startRoutine(scGoToProfile(profile));
}

engine::Routine GalleryManager::scGoToProfile(std::string profile) {
    // Checked again because this routine is also registered by name and can be started without
    // setGoToProfile.
    const auto number = profileNumber(profile);
    if (!number || bMoveSceneFlg) co_return;
    bMoveSceneFlg = true;
    co_await fadeOutOfTheGallery();
    AppManager* app = AppManager::instance();
    if (app == nullptr) co_return;
    // The profile number and mode are set before the scene change is requested, so the game finds
    // them when it starts.
    app->iProfileNum = *number;
    app->bProfileMode = true;
    goIntoTheGame(*app);
}

engine::Routine GalleryManager::scGoToGojitu() {
    // Started directly, with no method in front of it, so this routine guards against a second
    // start and plays the button sound itself.
    if (bMoveSceneFlg) co_return;
    bMoveSceneFlg = true;
    MenuScreen::play("button");
    co_await fadeOutOfTheGallery();
    AppManager* app = AppManager::instance();
    if (app == nullptr) co_return;
    app->bGojituMode = true;
    goIntoTheGame(*app);
}

// Touches blocked and the fade laid over the page before the game is loaded.
engine::Routine GalleryManager::fadeOutOfTheGallery() {
    MenuScreen::setShown(goAllNonActive, true);
    setBottomObj("Common/FadeOut", tmpObj1);
    tmpObj1.reset();
    // The caller resumes only after this wait, so the scene change is requested once the fade has
    // had its four seconds.
    co_await engine::waitSeconds(sceneFadeSeconds);
}

void GalleryManager::startScene(const engine::Args& args) {
    const std::string& sceneName = ArgReader(args).text(0);
    if (MenuScreen::startLeavingGallery(bMoveSceneFlg, goAllNonActive, sceneName)) startRoutine(scFadeIn(sceneName));
}

// Holds its own copy of the name, since the args it came from may be gone when the routine
// resumes.
engine::Routine GalleryManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFadeForChapter(goFadeOut, std::move(sceneName));
}

void GalleryManager::touchAvailable() { MenuScreen::setShown(goAllNonActive, false); }
