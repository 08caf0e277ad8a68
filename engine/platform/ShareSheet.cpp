/*
 * Saves a picture into the user's pictures folder, copies the text to the clipboard and shows a
 * timed notice of the outcome. share() gives the whole job to a custom handler if one is set;
 * otherwise shareOnDesktop() runs the steps in that order. savePicture() can be used alone and
 * signals failure with an empty path.
 */
#include "engine/platform/ShareSheet.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/Engine.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* folderName = "nightcell";

ShareSheet::Handler& customHandler() {
    static ShareSheet::Handler handler;
    return handler;
}

// A notice that takes itself off the screen.
class ShareNotice : public Component {
    NC_COMPONENT(ShareNotice, Component)
public:
    void remove() { Engine::current().destroy(gameObject()); }
};

std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // localtime_r fills this local struct, where localtime would use a buffer shared by the
    // process.
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name no earlier share took.
fs::path freshName(const fs::path& folder, const std::string& extension) {
    const std::string stem = std::string("nightcell-") + timeStamp();
    fs::path candidate = folder / (stem + extension);
    std::error_code ec;
    // The stamp is only exact to the second, so a second share within it gets "-2" before the
    // extension, the next "-3".
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = folder / (stem + "-" + std::to_string(n) + extension);
    return candidate;
}

void showNotice(const std::string& text) {
    // Without an engine there is no screen to draw on; the picture is still saved.
    if (!Engine::hasCurrent()) return;
    Engine& engine = Engine::current();
    GameObject* notice = engine.createObject("ShareNotice");
    notice->setLocalPosition({0, 440, 0});
    notice->addComponent<Panel>()->depth = 960;
    auto* box = notice->addComponent<Sprite>();
    box->picture = "UI/white";
    box->size = {600, 140};
    box->color = Color::fromBytes(20, 20, 20, 220);
    GameObject* caption = engine.createObject("ShareNoticeText", notice);
    auto* label = caption->addComponent<Label>();
    label->text = text;
    label->size = box->size;
    label->wrapWidth = 570;
    label->fontSize = 22;
    label->depth = 1;
    label->align = TextAlign::Center;
    label->verticalAlign = TextVerticalAlign::Middle;
    // The call is made by name, so "remove" must match the name registered with NC_METHODS below.
    notice->addComponent<ShareNotice>()->invoke("remove", ShareSheet::noticeSeconds);
}

bool shareOnDesktop(const std::string& text, const std::string& picture) {
    const fs::path saved = ShareSheet::savePicture(picture);
    // Saving comes first, so a failure leaves the clipboard as it was. A failed copy, in contrast,
    // only drops the second line of the notice and the share still succeeds.
    if (saved.empty()) {
        showNotice("画像を保存できませんでした");
        return false;
    }
    const bool copied = Clipboard::setText(text);
    logInfo("shared picture saved as ", saved.string());
    showNotice("画像を保存しました: " + saved.string() +
               (copied ? "\n文はクリップボードにコピーしました" : ""));
    return true;
}

}  // namespace

NC_METHODS(ShareNotice, method("remove", &ShareNotice::remove))

fs::path ShareSheet::picturesDirectory() {
    // Only an absolute path is accepted; a relative one falls through to the home folder, or to
    // the working directory when HOME is unset or empty.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures == '/')
        return fs::path(pictures) / folderName;
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / "Pictures" / folderName;
}

// Written under a temporary name and renamed, so the folder never holds half a picture.
fs::path ShareSheet::savePicture(const fs::path& picture) {
    std::error_code ec;
    const fs::path folder = picturesDirectory();
    fs::create_directories(folder, ec);
    const fs::path target = freshName(folder, picture.extension().string());
    // The temporary file sits in the same folder as the target, because a rename cannot cross file
    // systems.
    const fs::path partial = target.string() + ".part";
    // ec still holds the result of create_directories here, as freshName() uses its own. Testing
    // it first skips the copy and keeps the first error for the message.
    if (ec || !fs::copy_file(picture, partial, fs::copy_options::overwrite_existing, ec)) {
        logWarning("cannot save the shared picture in ", folder.string(), ": ", ec.message());
        // Removing the leftover overwrites ec, so it has to come after the warning.
        fs::remove(partial, ec);
        return {};
    }
    fs::rename(partial, target, ec);
    if (ec) {
        logWarning("cannot save the shared picture as ", target.string(), ": ", ec.message());
        fs::remove(partial, ec);
        return {};
    }
    return target;
}

bool ShareSheet::share(const std::string& text, const std::string& picture) {
    // A handler replaces everything, the notice included, and its result is returned as it is.
    if (customHandler()) return customHandler()(text, picture);
    return shareOnDesktop(text, picture);
}

void ShareSheet::setHandler(Handler handler) { customHandler() = std::move(handler); }

}  // namespace engine
