#include "stage/TypingText.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/GameManager.h"

namespace stage {

NC_METHODS(TypingText, engine::method("textshow", &TypingText::textshow))
NC_REGISTER_COMPONENT(TypingText)

namespace {

constexpr char lineBreakMark = '@';

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Bytes of the UTF-8 character at `at`: a broken byte counts as one character
// of its own, so a bad text still types to its end without splitting a good one.
std::size_t characterLength(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
    return end - at;
}

}  // namespace

void TypingText::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("fInterval", fInterval);
    fields.read("fSpeedA", fSpeedA);
    fields.read("fSpeedHigh", fSpeedHigh);
    fields.read("fSpeedB", fSpeedB);
    fields.read("fSpeedLow", fSpeedLow);
    fields.read("bStop", bStop);
}

void TypingText::onCreate() {
    if (engine::GameObject* host = engine::Engine::current().find("SceneManager")) {
        gameManager = host->getComponent<GameManager>();
    }
}

// iCharIndex is the byte offset of the next character, always at the start of
// a UTF-8 character, so a Japanese line is never cut inside one.
void TypingText::textshow() {
    if (bStop || sFullText.empty()) return;
    bTyping = true;
    fElapsed += engine::Engine::current().clock().deltaSeconds();
    if (fElapsed > fInterval) {
        const auto next = static_cast<std::size_t>(iCharIndex);
        if (next < sFullText.size()) {
            const std::size_t length = characterLength(sFullText, next);
            if (sFullText[next] == lineBreakMark) {
                sShownText += '\n';
            } else {
                sShownText.append(sFullText, next, length);
            }
            iCharIndex = static_cast<int>(next + length);
            if (GameManager* manager = gameManager.get(); manager && manager->talkTextLabel) {
                manager->talkTextLabel->text = sShownText;
            }
            fElapsed = 0;
            bTypingBusy = true;
        } else {
            clear();
        }
    }
    invoke("textshow", fInterval);
}

void TypingText::clear() {
    sFullText.clear();
    sShownText.clear();
    iCharIndex = 0;
    bTyping = false;
    bTypingBusy = false;
}

}  // namespace stage
