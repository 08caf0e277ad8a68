#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The application's state for the whole run: which scene the transit scene
// loads next, which chapter, ending or profile the game scene plays, and the
// idle-time rectangle-ad pop-up. One shared instance, kept across loads.
class AppManager : public engine::Component {
    NC_COMPONENT(AppManager, engine::Component)
public:
    static AppManager* instance();

    std::string sNextScene;
    int iStgNum = 0;
    int iEndingNum = 0;
    int iProfileNum = 0;
    bool bEndingMode = false;
    bool bProfileMode = false;
    bool bGojituMode = false;
    bool bStg0ClearFlg = false;  // the prologue was cleared in this run
    bool bWebViewOpen = false;
    engine::Ref<engine::GameObject> goAdRect;        // a scene change destroys it with its scene
    engine::Ref<engine::GameObject> goAdRectParent;

    void onCreate() override;

    // Loads the scene at the end of this frame; screens pass "Load" after
    // setting sNextScene.
    void setMoveScene(std::string_view sceneName);
    // For buttons: the first element names the scene; an empty array does nothing.
    void setMoveScene(const engine::Args& args);

    void setAdRec();
    void closeAd();
    void closePopUpObj();
    // A rewarded video closed: the stage of "SceneManager" shows what follows it.
    void finishedMovieAD();
};
