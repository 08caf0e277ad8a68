/*
 * Shows the speaking character, either as a full-body picture or as an icon, together with the
 * name plate, the text colour and the parts of the talk window. Both kinds of picture go through
 * the same helpers, which receive a small bundle of objects, atlases and name prefix built from
 * the GameManager on each call. Sprite names are put together from that prefix, the character id
 * and a body, face or eye suffix. The tap flags and the id of the standing character are kept in
 * StgBase and decide whether a tap counts and when the picture may be hidden.
 */
#include <map>

#include "core/MyMethod.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::componentOf;
using support::setShown;

namespace {

constexpr const char* fullBodyPrefix = "chara";
constexpr const char* iconPrefix = "w_chara";

// Built once, on the first call. Id "6" has a name here but no picture, so it can speak with a
// name plate while pictureNumber gives 0 for it.
const std::map<std::string, std::string>& speakerNames() {
    static const std::map<std::string, std::string> names{
        {"1", "山野井 悠子"}, {"2", "木場 菜摘"},    {"3", "カトレア"},
        {"4", "シャリファ"},  {"5", "セバスチャン"}, {"6", "アッサラーム"},
    };
    return names;
}

// Characters "1" .. "5" have pictures; any other id has none (0).
int pictureNumber(const std::string& id) {
    return id.size() == 1 && id[0] >= '1' && id[0] <= '5' ? id[0] - '0' : 0;
}

// One character picture: the full-body one or the icon, which differ only in
// their objects, atlases and sprite-name prefix.
struct CharaPicture {
    // The bundle owns neither sprite and refers to the atlas table inside the GameManager, so it
    // must not be kept beyond the call it was built for. Either sprite pointer can be null, which
    // the helpers check before use.
    ObjRef body;
    engine::Sprite* face;
    engine::Sprite* eye;
    const Numbered<std::string, 5>& atlases;
    const char* prefix;
};

CharaPicture fullBodyOf(GameManager& gm) {
    return {gm.standCharaObj, gm.faceSprite.get(), gm.eyeSprite.get(), gm.charaAtlas,
            fullBodyPrefix};
}

CharaPicture iconOf(GameManager& gm) {
    return {gm.iconObj, gm.iconFaceSprite.get(), gm.iconEyeSprite.get(), gm.iconAtlas, iconPrefix};
}

void setAtlasOf(const CharaPicture& picture, const std::string& atlas) {
    if (auto* body = componentOf<engine::Sprite>(picture.body)) body->setAtlas(atlas);
    if (picture.face != nullptr) picture.face->setAtlas(atlas);
    if (picture.eye != nullptr) picture.eye->setAtlas(atlas);
}

void hideNamePlate(GameManager& gm) {
    setShown(gm.nameBack, false);
    if (engine::Label* label = gm.nameLabel.get()) label->setEnabled(false);
}

// A character other than the last one shown fades in from the start.
void resetPicture(GameManager& gm, const CharaPicture& picture, const std::string& id,
                  std::string& lastId) {
    // An empty id leaves lastId as it was. With the ids "2", "", "2" the last call therefore finds
    // the same character and does not restart the fade.
    if (id.empty()) {
        hideNamePlate(gm);
        setAtlasOf(picture, "");
        return;
    }
    if (id != lastId) {
        if (auto* fade = componentOf<engine::TweenAlpha>(picture.body)) {
            fade->resetToBeginning();
            fade->setEnabled(true);
        }
    }
    lastId = id;
}

void showPicture(const CharaPicture& picture, const std::string& id) {
    setShown(picture.body, true);
    const int number = pictureNumber(id);
    // The atlas table is numbered from 1 to 5, so 0 must not be used to look into it; an id
    // without a picture passes an empty atlas name instead.
    setAtlasOf(picture,
               number == 0 ? std::string() : picture.atlases[static_cast<std::size_t>(number)]);
    if (picture.eye == nullptr) return;
    // For the full-body picture of character 2 this gives "chara2_eye_". The sprite starts on
    // "chara2_eye_1", while the animation gets the prefix without a number.
    const std::string eyes = picture.prefix + id + "_eye_";
    picture.eye->setSpriteName(eyes + "1");
    if (auto* blink = picture.eye->gameObject()->getComponent<engine::SpriteAnimation>())
        blink->setNamePrefix(eyes);
}

void showFace(const CharaPicture& picture, const std::string& face, const std::string& id) {
    if (picture.face == nullptr) return;
    if (face.empty()) {
        picture.face->setSpriteName("");
        return;
    }
    // Face sprites are numbered with at least two digits: face "3" of character 2 becomes
    // "chara2_face_03", and "12" stays as it is.
    const std::string twoDigits = face.size() == 1 ? "0" + face : face;
    picture.face->setSpriteName(picture.prefix + id + "_face_" + twoDigits);
}

void showTalkWindowParts(const ObjRef& window, std::initializer_list<std::string_view> parts,
                         bool shown) {
    if (!window) return;
    // Parts are looked up by name, and one that the window does not have is skipped.
    for (std::string_view part : parts) {
        if (engine::GameObject* child = window->findChild(part)) child->setActive(shown);
    }
}

void setTapCollider(const ObjRef& standChara, bool enabled) {
    if (auto* collider = componentOf<engine::BoxCollider>(standChara))
        collider->setEnabled(enabled);
}

// setStandChara is overloaded: by name, an argument names the character.
engine::MethodDef standCharaMethod() {
    // Both overloads share one name in the method table. The entry with arguments selects a
    // character, and the plain entry only prepares the talk window.
    engine::MethodDef def{"setStandChara", {}};
    def.entry.plain = [](engine::Component& c) { static_cast<StgBase&>(c).setStandChara(); };
    def.entry.withArgs = [](engine::Component& c, const Args& args) {
        static_cast<StgBase&>(c).setStandChara(argAt(args, 0));
    };
    return def;
}

}  // namespace

std::vector<engine::MethodDef> StgBase::charaMethods() {
    return {
        support::argsMethod("setCharaTap", &StgBase::setCharaTap),
        standCharaMethod(),
        engine::method("setStandCharaZoom", &StgBase::setStandCharaZoom),
        engine::method("showStandChara", &StgBase::showStandChara),
        engine::method("resetStandChara", &StgBase::resetStandChara),
        engine::method("chkEndStandChara", &StgBase::chkEndStandChara),
        support::textMethod("setCharaAllProcess", &StgBase::setCharaAllProcess),
        support::textMethod("chkCharaTap", &StgBase::chkCharaTap),
    };
}

void StgBase::setNameLabelandColor(const std::string& speaker) {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    if (speaker.empty()) {
        hideNamePlate(*gm);
        return;
    }
    // The plate is shown before the label is checked, so it appears even if the label is gone.
    setShown(gm->nameBack, true);
    engine::Label* label = gm->nameLabel.get();
    if (label == nullptr) return;
    label->setEnabled(true);
    // An unknown speaker keeps the name of the one before.
    if (auto found = speakerNames().find(speaker); found != speakerNames().end())
        label->text = found->second;
}

void StgBase::setColor(const std::string& code) {
    GameManager* gm = gameManager.get();
    engine::Label* label = gm ? gm->talkTextLabel.get() : nullptr;
    if (label == nullptr) return;
    // Only the empty code and "1" set a colour; with another code the label keeps the one it has.
    if (code.empty()) {
        label->color = engine::Color::fromBytes(255, 255, 255, 255);
    } else if (code == "1") {
        label->color = engine::Color::fromBytes(255, 222, 198, 187);
    }
}

void StgBase::resetChara(const std::string& id) {
    // The full body and the icon each remember their own last character, so showing someone as an
    // icon does not affect whether the full-body picture fades in.
    if (GameManager* gm = gameManager.get()) resetPicture(*gm, fullBodyOf(*gm), id, lastCharaId);
}

void StgBase::resetCharaIcon(const std::string& id) {
    if (GameManager* gm = gameManager.get()) resetPicture(*gm, iconOf(*gm), id, lastCharaIconId);
}

void StgBase::setFullBody(const std::string& id) {
    if (GameManager* gm = gameManager.get()) showPicture(fullBodyOf(*gm), id);
}

void StgBase::setFullBodyicon(const std::string& id) {
    if (GameManager* gm = gameManager.get()) showPicture(iconOf(*gm), id);
}

void StgBase::setBody(const std::string& id, const std::string& code) {
    GameManager* gm = gameManager.get();
    if (auto* body = gm ? componentOf<engine::Sprite>(gm->standCharaObj) : nullptr) {
        // Character 3 with code "2" gives "chara3_body_2". The atlas is not touched here;
        // setFullBody chooses it.
        body->setSpriteName(fullBodyPrefix + id + "_body_" + code);
    }
}

// The icon has one body picture per character, so the code is not used.
void StgBase::setBodyicon(const std::string& id, const std::string& /*code*/) {
    GameManager* gm = gameManager.get();
    if (auto* body = gm ? componentOf<engine::Sprite>(gm->iconObj) : nullptr)
        body->setSpriteName(iconPrefix + id);
}

void StgBase::setFace(const std::string& face, const std::string& id) {
    if (GameManager* gm = gameManager.get()) showFace(fullBodyOf(*gm), face, id);
}

void StgBase::setFaceicon(const std::string& face, const std::string& id) {
    if (GameManager* gm = gameManager.get()) showFace(iconOf(*gm), face, id);
}

void StgBase::setStandChara(const std::string& id) {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    setFullBody(id);
    setFace("1", id);
    chkComment(standCharaId);
    setTapCollider(gm->standCharaObj, true);
    // The handler is given by name, so this text must match the "setCharaTap" entry in
    // charaMethods. The id goes along as its argument.
    MyLib::MyMethod::setBm(gm->standCharaObj.get(), "setCharaTap",
                           MyLib::MyDT::EnumBtnTarget::SceneManager, Args{id}, false);
    setShown(gm->talkWindow, true);
    MyLib::MyMethod::setTweenTag("CharaSet");
    standCharaFlg = true;
    // Replaced last, because chkComment above is given the id of the character who stood here
    // before.
    standCharaId = id;
}

void StgBase::setStandChara() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    setShown(gm->talkWindow, true);
    showTalkWindowParts(gm->talkWindow, {"WindowBack", "Tap", "FullLabel", "NameLabel"}, true);
    // With the collider off, the standing picture takes no taps while the window is up;
    // setStandChara with an id turns it on again.
    setTapCollider(gm->standCharaObj, false);
}

void StgBase::setStandCharaZoom() {
    if (GameManager* gm = gameManager.get()) {
        // Restores the same window parts as setStandChara without an id, but neither shows the
        // window itself nor changes the collider.
        showTalkWindowParts(gm->talkWindow, {"WindowBack", "Tap", "FullLabel", "NameLabel"}, true);
    }
}

void StgBase::resetStandChara() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    setShown(gm->standCharaObj, false);
    hideNamePlate(*gm);
    // Only the parts are hidden; the talk window object stays active. standCharaFlg and the
    // remembered ids also survive this reset.
    showTalkWindowParts(gm->talkWindow, {"Window", "Tap", "FullLabel"}, false);
    setShown(gm->skipBtn, false);
    setAtlasOf(fullBodyOf(*gm), "");
    tapCharaId.clear();
    isCharaTap = false;
}

void StgBase::setCharaAllProcess(const std::string& id) {
    // The reset must come first, as it hides the picture and clears its atlases, which
    // setStandChara then sets up again.
    resetStandChara();
    setStandChara(id);
    chkComment(id);
}

void StgBase::chkCharaTap(const std::string& id) {
    // While a question is open, taps on a character are ignored, even with charaTapAlwaysFlg set.
    if (questionObj) return;
    // The always flag lets an empty id through as well; otherwise isCharaTap must be set and the
    // id must not be empty.
    if (charaTapAlwaysFlg || (isCharaTap && !id.empty())) setCharaTap({id});
}

void StgBase::chkEndStandChara() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr || !support::isShown(gm->standCharaObj)) return;
    // Either flag alone keeps the picture up, so both have to be false before it is hidden.
    if (!isCharaTap && !standCharaFlg) gm->standCharaObj->setActive(false);
}

bool StgBase::chkTalkChara(const std::string& id) const {
    const int number = pictureNumber(id);
    // Character 1 gives false whatever the array holds, and so does an id without a picture, such
    // as "6", whose number is 0.
    return number >= 2 ? isTalkChara[static_cast<std::size_t>(number)] : false;
}

}  // namespace stage
