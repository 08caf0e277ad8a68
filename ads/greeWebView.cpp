/*
 * Shows a web page over the scene through one delayed routine, an open and a close. The routine
 * waits, then gives up at the first check that fails: the address, the draw or the rectangle ad.
 * Opening raises the app-wide flag, the mask and the frame together, and closing takes them down.
 * In between, open_ records that the flag is still to be cleared if the scene goes first.
 */
#include "ads/greeWebView.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/BoxCollider.h"

NC_METHODS(greeWebView, engine::method("closeWebview", &greeWebView::closeWebview))
NC_REGISTER_COMPONENT(greeWebView)

namespace {

constexpr int narrowHorizontalMargin = 80;
constexpr int shortVerticalMargin = 576;

void setAppFlag(bool open) {
    if (AppManager* app = AppManager::instance()) app->bWebViewOpen = open;
}

}  // namespace

int greeWebView::screenSizeChageWidth(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The box is 0.48 of the screen height wide and centred: 640 x 1136 gives (640 - 545.28) / 2 =
    // 47.36, rounded up to 48. A screen too narrow for that box gives a negative margin and takes
    // the fixed one.
    const int margin = static_cast<int>(std::ceil((w + (h / -2.5f) * 6 / 5) * 0.5f));
    return margin < 0 ? narrowHorizontalMargin : margin;
}

int greeWebView::screenSizeChageHeight(int height) {
    const float h = static_cast<float>(height);
    // What is left is a box 0.4 of the height: 1136 gives 681.6 / 2 = 340.8, rounded up to 341.
    const int margin = static_cast<int>(std::ceil((h + h / -2.5f) * 0.5f));
    return margin < 0 ? shortVerticalMargin : margin;
}

int greeWebView::scLotteryGimmik(int n) {
    // Zero and negative rates return here too, so they win like a rate of 1 and use up no random
    // number.
    if (n <= 1) return 0;
    return engine::Engine::current().random().range(0, n);
}

bool greeWebView::isPageAddress(const std::string& url) {
    if (!engine::HttpClient::isAllowedAddress(url)) return false;
    const std::size_t host = url.find("://") + 3;
    return host < url.size() && url.find_first_of("/?#@:", host) != host;
}

void greeWebView::onStart() {
    goCanvas = engine::Engine::current().findIncludingInactive(canvasName);
    startRoutine(scStartWebView());
}

engine::Routine greeWebView::scStartWebView() {
    co_await engine::waitSeconds(drawDelaySeconds);
    // Looked up after the wait, so an address set during those seconds still counts.
    const AdsManager* ads = AdsManager::instance();
    if (ads == nullptr || ads->url.empty()) co_return;
    if (!isPageAddress(ads->url)) {
        engine::logWarning("web view: the page is not an http or https address; not shown");
        co_return;
    }
    // Zero is the winning draw: a rate of 4 lets about one start in four go on.
    if (scLotteryGimmik(ads->iWebViewRate) != 0) co_return;
    if (engine::Engine::current().find(rectangleAdName) != nullptr) co_return;
    openPage(ads->url);
}

void greeWebView::enableMask(bool enabled) {
    engine::GameObject* mask = engine::Engine::current().findIncludingInactive(maskName);
    if (mask == nullptr) return;
    if (auto* collider = mask->getComponent<engine::BoxCollider>()) collider->setEnabled(enabled);
}

void greeWebView::openPage(const std::string& url) {
    setAppFlag(true);
    open_ = true;
    enableMask(true);
    engine::GameObject* holder = engine::Engine::current().createObject("WebViewObject");
    webView = engine::WebView::addTo(*holder);
    // The page's own messages are not for the game.
    webView->init([](const std::string&) {});
    webView->loadURL(url);
    const engine::ScreenFacts screen = engine::Device::screen();
    const int horizontal = screenSizeChageWidth(screen.width, screen.height);
    const int vertical = screenSizeChageHeight(screen.height);
    webView->setMargins({horizontal, vertical, horizontal, vertical});
    webView->setVisibility(true);
    if (goCanvas) {
        for (const char* child : {"Image", "Button"}) {
            if (engine::GameObject* part = goCanvas->findChild(child)) part->setActive(true);
        }
    }
}

void greeWebView::closeWebview() {
    // There is no web view if the page never opened; the rest of the close runs all the same.
    if (webView) webView->setVisibility(false);
    engine::Engine::current().destroy(goCanvas.get());
    goCanvas = nullptr;
    enableMask(false);
    setAppFlag(false);
    open_ = false;
}

// Leaving the scene with the page open must not keep the rectangle ad away for good.
void greeWebView::onDestroy() {
    if (open_) setAppFlag(false);
}
