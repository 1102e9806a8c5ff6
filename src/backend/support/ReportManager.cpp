/*
 * Opens the help dialog and builds the support mail. A click on ReportProblemButton reaches
 * OpenHelpDialog, and the dialog calls back into SendEmail, which gathers the game's and device's
 * details and opens a mailto address. Both the button and the dialog use `ins`, so a ReportManager
 * must have been created before either is used.
 */
#include "backend/support/ReportManager.h"

#include "app/GameManager.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/account/SocialManager.h"
#include "backend/support/EncryptionHelper.h"
#include "backend/support/SendEmailDialog.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/device/Configuration.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/PointerHandler.h"

namespace rz {
namespace {

constexpr ConfigText supportAddress{"support.email", "support@ruziruza.example"};
constexpr std::string_view productName = "Ruziruza";

} // namespace

class ReportProblemButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override { ReportManager::ins->OpenHelpDialog(); }

    BOOST_DESCRIBE_CLASS(ReportProblemButton, (Component), (), (), ())
};

RZ_COMPONENT(ReportManager);
RZ_COMPONENT(ReportProblemButton);

void ReportManager::OnCreate() {
    // Only the instance that claims `ins` is kept across scenes.
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void ReportManager::OpenHelpDialog() {
    Dialogs().Open<SendEmailDialog>();
}

void ReportManager::SendEmail() {
    // The clear text is short, such as "G:1500 C:7" for 1500 gold and seven cars. Whoever reads it
    // back with Decrypt depends on this form.
    const std::string hash = EncryptionHelper::Encrypt(
        fmt::format("G:{} C:{}", Settings().Gold.Get(), Settings().SimpleGarageCarsList.Get().size()));
    const Device::Description device = Device::Describe();
    const std::string body = fmt::format(
        "Describe your problem in details: \n \n \n Game Version: {0}, \n hash: {1}, \n Language: {2},\n Platform: {3} "
        ", "
        "\n Device: {4}, \n graphicsDeviceName: {5}, \n Operating System Version: {6}, \n System Memory Size: {7}, \n "
        "Game: {8},  \n DeviceID : {9}, \n SID : {10}, \n NICK : {11}, \n  ",
        GameManager::BundleVersion, hash, device.language, device.platform, device.model, device.graphics,
        Device::OperatingSystem(), Device::SystemMemoryMegabytes(), productName, Device::UniqueIdentifier(),
        SocialManager::ins->playerID, SocialManager::ins->playerNick);
    // Subject and body are escaped one by one, after formatting: the "?" and "&" between them must
    // stay bare, while line breaks in the body, and any "+" or "=" in the hash, must not.
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Configuration().Get(supportAddress),
                                MyEscapeURL(fmt::format("KG Support : {}", productName)), MyEscapeURL(body)));
}

std::string ReportManager::MyEscapeURL(std::string_view url) {
    std::string escaped;
    // Unsigned, because std::isalnum is undefined for negative values and the hexadecimal form
    // must come from 0 to 255.
    for (const unsigned char byte : url) {
        // The limit of 0x80 keeps a locale from passing parts of a UTF-8 character as letters: "é"
        // becomes "%c3%a9".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.';
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

} // namespace rz
