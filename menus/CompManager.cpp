/*
 * Turns two stored strings of marks, one for archive pieces and one for endings, into percentage
 * labels when the screen starts. The archive string is used twice: once for its label and once,
 * mark by mark, to switch on the ticket halves. Leaving is a separate path, where startScene asks
 * MenuScreen whether to go and then hands the scene name to the scFadeIn routine.
 */
#include "menus/CompManager.h"

#include <cmath>

#include "core/ArgReader.h"
#include "core/FlagString.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "menus/MenuScreen.h"

namespace {

constexpr MenuScreen::Sound compSounds[] = {
    {"bgm_gallery", SoundKind::BGM, 1.0f, true},
    {"button", SoundKind::SE},
    {"cancel", SoundKind::SE},
};

engine::Prefs& compPrefs() { return engine::Engine::current().prefs(); }

}  // namespace

NC_METHODS(CompManager, engine::methodArgs("startScene", &CompManager::startScene),
           engine::routine("scFadeIn", &CompManager::scFadeIn),
           engine::method("touchAvailable", &CompManager::touchAvailable))
NC_REGISTER_COMPONENT(CompManager)

void CompManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goFadeOut", goFadeOut);
    for (int ticket = 1; ticket <= ticketCount; ++ticket)
        fields.read("goTicket" + std::to_string(ticket), goTicket[static_cast<std::size_t>(ticket)]);
    fields.read("goArchivePercent", goArchivePercent);
    fields.read("goEndingPercent", goEndingPercent);
}

// Names come from the table that onStart passes to setSounds, so both stay in step when a sound is
// added.
std::vector<std::string_view> CompManager::registeredSounds() const { return MenuScreen::namesOf(compSounds); }

void CompManager::onStart() {
    MenuScreen::setSounds(compSounds);
    MenuScreen::play("bgm_gallery");
    setAnotherTic();
    setEdNum();
}

// A stored string shorter than expected counts its missing pieces as not found.
void CompManager::setAnotherTic() {
    const std::string pieces = FlagString::read(compPrefs(), SaveKeys::ArchiveItem, FlagString::archiveCount);
    setLabel(goArchivePercent, calcPercent(pieces));
    setAnotherTicImage(pieces);
}

// Halves are only switched on, never off, so a half must start inactive in the scene for a missing
// piece to show as missing.
void CompManager::setAnotherTicImage(const std::string& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == '1') setAnotherTicImageDetail(static_cast<int>(i));
    }
}

// Pieces 1 and 2 are the halves of ticket 1, 3 and 4 of ticket 2, 5 and 6 of ticket 3.
void CompManager::setAnotherTicImageDetail(int index) {
    // Keeps the slot below within goTicket, whatever the length of the string. Index 3 gives slot
    // 3 / 2 + 1 = 2 and, being odd, the right half of ticket 2.
    if (index < 0 || index >= 2 * ticketCount) return;
    const engine::GameObject* ticket = goTicket[static_cast<std::size_t>(index / 2 + 1)].get();
    if (engine::GameObject* half = ticket ? ticket->findChild(index % 2 == 0 ? "left" : "right") : nullptr)
        half->setActive(true);
}

void CompManager::setEdNum() {
    const std::string endings = FlagString::read(compPrefs(), SaveKeys::ClearEndingNum, FlagString::endingCount);
    setLabel(goEndingPercent, calcPercent(endings));
}

// Summed in single precision as the phone build does: six steps of 16.666666
// make 99.99999, which rounds to 100.
std::string CompManager::calcPercent(std::string_view flags) {
    // Without marks the division below would be by zero.
    if (flags.empty()) return "0";
    // For "110" the step is about 33.33, the sum about 66.67 and the result "67".
    const float step = 100.0f / static_cast<float>(flags.size());
    float sum = 0.0f;
    for (char flag : flags) {
        if (flag == '1') sum = step + sum;
    }
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(sum))));
}

void CompManager::setLabel(const engine::Ref<engine::GameObject>& object, const std::string& text) {
    // An unset reference or an object without a Label is skipped, so the rest of the screen still
    // fills in.
    if (auto* label = object ? object->getComponent<engine::Label>() : nullptr) label->text = text;
}

void CompManager::startScene(const engine::Args& args) {
    const std::string& sceneName = ArgReader(args).text(0);
    if (MenuScreen::startLeavingGallery(bMoveSceneFlg, goAllNonActive, sceneName)) startRoutine(scFadeIn(sceneName));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// into the caller's args could dangle after the first wait.
engine::Routine CompManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFadeForChapter(goFadeOut, std::move(sceneName));
}

void CompManager::touchAvailable() { MenuScreen::setShown(goAllNonActive, false); }
