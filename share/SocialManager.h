#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// The buttons that leave the game: the store review, the developer and
// information pages, the support mail and sharing a text with a picture (a
// packaged one or a screenshot). One instance, kept for the run; buttons
// reach it by the tag "SocialManager".
class SocialManager : public engine::Component {
    NC_COMPONENT(SocialManager, engine::Component)
public:
    static constexpr const char* screenshotFile = "PicSNSimg.png";
    static constexpr const char* copiedPictureStem = "PicSNSimg";
    static constexpr double pictureTimeOutSeconds = 10.0;

    std::string strStoreURL_Android;
    std::string strStoreURL_iOS;
    std::vector<std::string> listShareText{""};
    std::vector<std::string> listSharePic{""};
    std::string strDevURL_Android = "https://example.invalid/developer";
    std::string strDevURL_iOS = "https://example.invalid/developer";
    std::string strTermsURL = "https://example.invalid/terms";
    std::string strLegalNoticeURL = "https://example.invalid/legal-notice";
    std::string strPrivacyURL = "https://example.invalid/privacy";
    std::string strSupportMail = "support@example.invalid";
    std::string strPicFolder = "Share/";
    bool bCanShare = true;

    static SocialManager* Instance();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    void call_ReviewURL();
    void call_DevURL();
    void call_tokuteisyouURL();
    void call_kiyakuURL();
    void call_PravacyPolicy();
    void call_Mail();
    void call_SNS_Default();
    void call_SNS_SS_Default();

    void call_SNS(int index, const std::string& extra);
    void call_SNS_SS(int index, const std::string& extra);
    void SNS_Share(int mode, const std::string& text, const std::string& path);

    // The support mail's address for an application version.
    static std::string mailLink(const std::string& address, std::string_view version);
    // The share text in a mode: 1 and 2 add one store, 3 both.
    static std::string shareText(int mode, const std::string& text, const std::string& android,
                                 const std::string& iOS);
    static std::string applicationVersion();

private:
    bool acceptShare(int index);
    engine::Routine IE_SettingPicPath(std::string text, std::string picture);
    // Where the packaged picture sits; empty when it would leave the package.
    std::filesystem::path packagedPicture(const std::string& picture) const;
    bool copyPackagedPicture(const std::string& picture, std::filesystem::path& path);
    bool captureScreen(std::filesystem::path& path);
    static void open(const std::string& link);
    static void playButton();
};
