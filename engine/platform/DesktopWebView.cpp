/*
 * Stands in for a web page with a panel drawn in the game, and opens the address outside when it
 * is tapped. loadURL(), setMargins() and setVisibility() each pass their value to WebView, then
 * build the page if it is not there yet and bring it up to date, so they may come in any order.
 */
#include "engine/platform/DesktopWebView.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace engine {

// buildPage() gives the button this same name; the two strings must agree.
NC_METHODS(DesktopWebView, method("openPage", &DesktopWebView::openPage))

namespace {

constexpr float webCanvasWidth = 640;
constexpr float webCanvasHeight = 1136;

}  // namespace

void DesktopWebView::buildPage() {
    if (page_) return;
    Engine& engine = Engine::current();
    GameObject* page = engine.createObject("WebViewPage", gameObject());
    // Stays hidden until setVisibility(true), so the address and margins can be set beforehand.
    page->setActive(false);
    page_ = page;
    page->addComponent<Panel>()->depth = drawDepth;
    auto* sprite = page->addComponent<Sprite>();
    sprite->picture = "UI/white";
    sprite->color = Color::fromBytes(245, 245, 240, 255);
    GameObject* text = engine.createObject("WebViewAddress", page);
    auto* label = text->addComponent<Label>();
    label->depth = 1;
    label->fontSize = 24;
    label->color = Color::fromBytes(40, 40, 40, 255);
    label->align = TextAlign::Center;
    label->verticalAlign = TextVerticalAlign::Middle;
    page->addComponent<BoxCollider>();
    auto* button = page->addComponent<Button>();
    // The button sits on the page object, but openPage() belongs to this component, hence the
    // explicit target.
    button->target = gameObject();
    button->method = "openPage";
}

void DesktopWebView::loadURL(const std::string& url) {
    WebView::loadURL(url);
    buildPage();
    if (auto* label = page_->findChild("WebViewAddress")->getComponent<Label>())
        label->text = url + "\n\n(tap to open in the browser)";
}

void DesktopWebView::setMargins(const Margins& margins) {
    WebView::setMargins(margins);
    buildPage();
    layOut();
}

void DesktopWebView::setVisibility(bool visible) {
    WebView::setVisibility(visible);
    buildPage();
    page_->setActive(visible);
}

// Screen pixels to the canvas the game draws on.
void DesktopWebView::layOut() {
    const ScreenFacts screen = Device::screen();
    // Keeps the divisions below from a zero size; the page keeps its earlier layout.
    if (screen.width <= 0 || screen.height <= 0) return;
    const float sx = webCanvasWidth / static_cast<float>(screen.width);
    const float sy = webCanvasHeight / static_cast<float>(screen.height);
    const Margins& m = margins();
    // On a 1280 by 2272 screen both scales are 0.5. A top margin of 200 alone gives a size of 640
    // by 1036 and a centre y of -50, as positions count from the middle of the canvas with y
    // upwards.
    const Vec2 size{(static_cast<float>(screen.width - m.left - m.right)) * sx,
                    (static_cast<float>(screen.height - m.top - m.bottom)) * sy};
    const Vec3 centre{static_cast<float>(m.left - m.right) * sx / 2,
                      static_cast<float>(m.bottom - m.top) * sy / 2, 0};
    page_->getComponent<Sprite>()->size = size;
    auto* label = page_->findChild("WebViewAddress")->getComponent<Label>();
    label->size = size;
    // Leaves 10 canvas units free on either side of the centred text.
    label->wrapWidth = size.x - 20;
    page_->setLocalPosition(centre);
}

void DesktopWebView::openPage() {
    if (visible() && !url().empty()) OpenUrl::open(url());
}

}  // namespace engine
