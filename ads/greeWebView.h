#pragma once

#include "engine/platform/WebView.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Now and then a screen shows the configuration's web page in a framed box:
// six seconds after the scene starts it draws lots (one in iWebViewRate),
// and unless the rectangle-ad pop-up is up it opens the page, blocks the game
// behind it and shows the frame and a close button.
class greeWebView : public engine::Component {
    NC_COMPONENT(greeWebView, engine::Component)
public:
    static constexpr double drawDelaySeconds = 6.0;
    static constexpr const char* canvasName = "Kova_Canvas";
    static constexpr const char* maskName = "webViewMask";
    static constexpr const char* rectangleAdName = "AdRectan(Clone)";

    engine::Ref<engine::WebView> webView;
    engine::Ref<engine::GameObject> goCanvas;

    void onStart() override;
    void onDestroy() override;

    void closeWebview();

    // The margins for a screen of width x height pixels.
    static int screenSizeChageWidth(int width, int height);
    static int screenSizeChageHeight(int height);
    // A uniform draw in [0, n); 0 when n is 0 or 1.
    static int scLotteryGimmik(int n);
    // Only absolute http or https addresses with a host are shown.
    static bool isPageAddress(const std::string& url);

    bool isOpen() const { return open_; }

private:
    engine::Routine scStartWebView();
    void openPage(const std::string& url);
    static void enableMask(bool enabled);

    bool open_ = false;
};
