#pragma once

#include "engine/platform/WebView.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The desktop's web view: a light panel in the page's rectangle naming the
// address; tapping it opens the address outside the game.
class DesktopWebView : public WebView {
    NC_COMPONENT(DesktopWebView, WebView)
public:
    static constexpr int drawDepth = 150;

    void loadURL(const std::string& url) override;
    void setMargins(const Margins& margins) override;
    void setVisibility(bool visible) override;
    void openPage();

private:
    void buildPage();
    void layOut();

    Ref<GameObject> page_;
};

}  // namespace engine
