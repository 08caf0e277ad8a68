/*
 * Adds a web view to an object with the maker given to setFactory, or adds a DesktopWebView while
 * no maker is set.
 */
#include "engine/platform/WebView.h"

#include "engine/platform/DesktopWebView.h"

namespace engine {

NC_METHODS(WebView)

namespace {

WebView::Factory& customFactory() {
    static WebView::Factory factory;
    return factory;
}

}  // namespace

WebView* WebView::addTo(GameObject& object) {
    if (customFactory()) return customFactory()(object);
    return object.addComponent<DesktopWebView>();
}

void WebView::setFactory(Factory factory) { customFactory() = std::move(factory); }

}  // namespace engine
