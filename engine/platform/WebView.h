#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A web page over the game, inside margins of the screen (in screen pixels).
// The desktop builds no browser and fetches nothing: it shows a framed panel
// with the page's address, and a tap on it opens the address in the system
// browser through the safe opener.
class WebView : public Component {
    NC_COMPONENT(WebView, Component)
public:
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const Margins&, const Margins&) = default;
    };
    using MessageCallback = std::function<void(const std::string& message)>;
    using Factory = std::function<WebView*(GameObject& object)>;

    // Adds the platform's web view to the object; tests may replace the maker.
    static WebView* addTo(GameObject& object);
    static void setFactory(Factory factory);

    virtual void init(MessageCallback onMessage) { onMessage_ = std::move(onMessage); }
    virtual void loadURL(const std::string& url) { url_ = url; }
    virtual void setMargins(const Margins& margins) { margins_ = margins; }
    virtual void setVisibility(bool visible) { visible_ = visible; }

    const std::string& url() const { return url_; }
    const Margins& margins() const { return margins_; }
    bool visible() const { return visible_; }

protected:
    MessageCallback onMessage_;

private:
    std::string url_;
    Margins margins_;
    bool visible_ = false;
};

}  // namespace engine
