/*
 * Opens the store, legal and mail links, and shares a text with a picture. A share passes
 * acceptShare, which takes the bCanShare lock, and then runs IE_SettingPicPath, which takes a
 * screenshot or copies a packaged picture into the data directory. The routine waits until that
 * file has content and hands it to SNS_Share, which releases the lock and opens the share sheet.
 * Each way out of the routine has to release the lock, or no later share can start.
 */
#include "share/SocialManager.h"

#include <cstdio>
#include <system_error>

#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace fs = std::filesystem;

NC_METHODS(SocialManager, engine::method("call_ReviewURL", &SocialManager::call_ReviewURL),
           engine::method("call_DevURL", &SocialManager::call_DevURL),
           engine::method("call_tokuteisyouURL", &SocialManager::call_tokuteisyouURL),
           engine::method("call_kiyakuURL", &SocialManager::call_kiyakuURL),
           engine::method("call_PravacyPolicy", &SocialManager::call_PravacyPolicy),
           engine::method("call_Mail", &SocialManager::call_Mail),
           engine::method("call_SNS_Default", &SocialManager::call_SNS_Default),
           engine::method("call_SNS_SS_Default", &SocialManager::call_SNS_SS_Default))
NC_REGISTER_COMPONENT(SocialManager)

namespace {

engine::Ref<SocialManager> registeredSocialManager;

constexpr const char* mailSubject = "ヴォリマークついて ";
constexpr const char* mailBody = "不具合内容をご記入ください";
constexpr const char* packagedFolder = "StreamingAssets";
// Selects the case of shareText that names both stores.
constexpr int shareBothStores = 3;

// Every byte as %XX: the texts are Japanese and end in a space.
std::string escapeData(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Room for the percent sign, two hex digits and the terminating zero.
        char hex[4];
        // A space becomes %20. The cast matters where char is signed: byte E3 would otherwise
        // widen to FFFFFFE3 and be cut to %FF.
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        escaped += hex;
    }
    return escaped;
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // On failure file_size returns the largest possible value, which would pass for a finished
    // picture. Zero makes a missing file look like an empty one, so the wait in IE_SettingPicPath
    // goes on.
    return ec ? 0 : size;
}

}  // namespace

SocialManager* SocialManager::Instance() {
    // Covers calls made before onCreate has claimed the place: the objects are searched and the
    // first SocialManager found is kept for later calls.
    if (!registeredSocialManager) {
        engine::Engine::current().forEachObject([](engine::GameObject& object) {
            if (!registeredSocialManager) registeredSocialManager = object.getComponent<SocialManager>();
        });
    }
    return registeredSocialManager.get();
}

void SocialManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("strStoreURL_Android", strStoreURL_Android);
    fields.read("strStoreURL_iOS", strStoreURL_iOS);
    fields.read("listShareText", listShareText);
    fields.read("listSharePic", listSharePic);
    fields.read("strDevURL_Android", strDevURL_Android);
    fields.read("strDevURL_iOS", strDevURL_iOS);
    fields.read("strTermsURL", strTermsURL);
    fields.read("strLegalNoticeURL", strLegalNoticeURL);
    fields.read("strPrivacyURL", strPrivacyURL);
    fields.read("strSupportMail", strSupportMail);
    fields.read("strPicFolder", strPicFolder);
}

void SocialManager::onCreate() { claimSharedInstance(*this, registeredSocialManager); }

std::string SocialManager::applicationVersion() { return NIGHTCELL_VERSION; }

void SocialManager::playButton() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("button");
}

void SocialManager::open(const std::string& link) { engine::OpenUrl::open(link); }

void SocialManager::call_ReviewURL() {
    playButton();
    // Asked once: the review pop-up does not come again, whatever the player does next.
    if (PPManager* saved = PPManager::instance()) saved->setPP(SaveKeys::Review, 1);
    open(strStoreURL_Android);
}

void SocialManager::call_DevURL() {
    playButton();
    open(strDevURL_Android);
}

void SocialManager::call_tokuteisyouURL() { open(strLegalNoticeURL); }

void SocialManager::call_kiyakuURL() {
    playButton();
    open(strTermsURL);
}

void SocialManager::call_PravacyPolicy() {
    playButton();
    open(strPrivacyURL);
}

void SocialManager::call_Mail() {
    playButton();
    open(mailLink(strSupportMail, applicationVersion()));
}

std::string SocialManager::mailLink(const std::string& address, std::string_view version) {
    std::string link = "mailto:" + address + "?subject=" + escapeData(mailSubject);
    link.append(version).append(" [Android]&body=").append(escapeData(mailBody));
    return link;
}

void SocialManager::call_SNS_Default() {
    playButton();
    call_SNS(0, "");
}

void SocialManager::call_SNS_SS_Default() { call_SNS_SS(0, ""); }

// An index outside either list shares nothing and leaves sharing available.
bool SocialManager::acceptShare(int index) {
    // A second tap while a picture is still being prepared is dropped here.
    if (!bCanShare) return false;
    // Both lists are checked even for a screenshot, which uses only the text: with three texts and
    // two pictures, index 2 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= listShareText.size() ||
        static_cast<std::size_t>(index) >= listSharePic.size()) {
        engine::logWarning("share: no share text and picture ", index);
        return false;
    }
    // Taken only after the index has passed, because a refused share has no routine that would
    // give the lock back.
    bCanShare = false;
    return true;
}

void SocialManager::call_SNS(int index, const std::string& extra) {
    if (!acceptShare(index)) return;
    const auto i = static_cast<std::size_t>(index);
    startRoutine(IE_SettingPicPath(listShareText[i] + extra, strPicFolder + listSharePic[i]));
}

void SocialManager::call_SNS_SS(int index, const std::string& extra) {
    if (!acceptShare(index)) return;
    // The empty picture name is what tells IE_SettingPicPath to take a screenshot.
    startRoutine(IE_SettingPicPath(listShareText[static_cast<std::size_t>(index)] + extra, ""));
}

fs::path SocialManager::packagedPicture(const std::string& picture) const {
    const fs::path root = engine::Engine::current().resources().assetsDir() / packagedFolder;
    // Normalising first folds inner steps, so "a/../b" becomes "b", while "a/../../b" becomes
    // "../b" and is refused below. The empty path returned then fails the regular-file test in
    // copyPackagedPicture.
    const fs::path relative = fs::path(picture).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    return root / relative;
}

// A new screenshot under a temporary name, so an old or half-written one is never shared.
bool SocialManager::captureScreen(fs::path& path) {
    path = engine::Paths::dataDirectory() / screenshotFile;
    std::error_code ec;
    // The old picture goes first, so a failed capture leaves nothing under the final name. A file
    // that was not there is no problem, hence the ignored error.
    fs::remove(path, ec);
    const fs::path partial = engine::Paths::dataDirectory() / (std::string("new-") + screenshotFile);
    std::string error;
    if (!engine::ScreenCapture::toFile(partial.string(), error)) {
        engine::logWarning("share: no screenshot: ", error);
        return false;
    }
    // Both names lie in the same directory, so the finished picture appears under its final name
    // in one step.
    fs::rename(partial, path, ec);
    return !ec;
}

bool SocialManager::copyPackagedPicture(const std::string& picture, fs::path& path) {
    const fs::path source = packagedPicture(picture);
    std::error_code ec;
    bool ok = false;
    // The default lists name the bare folder: only a file is a picture.
    const std::string bytes = fs::is_regular_file(source, ec) ? engine::readFileBytes(source, ok) : std::string();
    // An empty file counts as a failure too, since the wait for a size above zero could only time
    // out on it.
    if (!ok || bytes.empty()) {
        engine::logInfo("DEBUG www.error", "cannot read the packaged picture ", picture);
        return false;
    }
    // The copy keeps the source's extension, so a .png stays a .png.
    path = engine::Paths::dataDirectory() / (copiedPictureStem + source.extension().string());
    const fs::path partial = path.string() + ".part";
    fs::remove(path, ec);
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose writes out what is still buffered and can fail even after a full fwrite, so it is
    // checked before the rename. It also closes the file after a short write.
    if (out != nullptr && std::fclose(out) != 0) return false;
    if (!written) return false;
    fs::rename(partial, path, ec);
    return !ec;
}

// Text and picture are taken by value because the routine runs on over later frames, when the
// strings its callers built are gone.
engine::Routine SocialManager::IE_SettingPicPath(std::string text, std::string picture) {
    fs::path path;
    const bool prepared = picture.empty() ? captureScreen(path) : copyPackagedPicture(picture, path);
    if (!prepared) {
        // Nothing will reach SNS_Share on this path, so the lock is released here, as it is on the
        // time-out below.
        bCanShare = true;
        co_return;
    }
    const double start = engine::Engine::current().clock().nowSeconds();
    while (true) {
        co_await engine::nextFrame();
        const std::uintmax_t size = sizeOf(path);
        engine::logDebug("System.IO.FileInfo OK:", size);
        if (size > 0) break;
        // Tested after the size, so a picture that arrives on the very frame of the time-out is
        // still shared.
        if (engine::Engine::current().clock().nowSeconds() - start >= pictureTimeOutSeconds) {
            engine::logInfo("share: the picture never came; nothing shared");
            bCanShare = true;
            co_return;
        }
    }
    SNS_Share(shareBothStores, text, path.string());
}

std::string SocialManager::shareText(int mode, const std::string& text, const std::string& android,
                                     const std::string& iOS) {
    // For the text "Hi" with stores "A" and "I", mode 1 names only A, mode 2 only I, and mode 3
    // names A and then I. Other modes return plain "Hi".
    switch (mode) {
        case 1: return text + "\t [Android]" + android;
        case 2: return text + "\t  [iOS]" + iOS;
        case 3: return text + "\t  [Android]" + android + "\t  [iOS]" + iOS;
        default: return text;
    }
}

void SocialManager::SNS_Share(int mode, const std::string& text, const std::string& path) {
    // Released before the sheet opens, so a new share does not depend on how the player leaves it.
    bCanShare = true;
    engine::logInfo("SNS_Share OK : Paht >> ", path);
    engine::ShareSheet::share(shareText(mode, text, strStoreURL_Android, strStoreURL_iOS), path);
}
