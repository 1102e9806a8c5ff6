/*
 * Captures the screen with the controls hidden, then encodes and writes the picture in the
 * background and reports the result in a message. A flag keeps a second tap from starting another
 * save meanwhile.
 */
#include "social/sharing/ShareGameButton.h"

#include "app/UIManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Share.h"
#include "platform/display/Screen.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/RichText.h"

namespace rz {
namespace {

// Padding keeps the names in order of time when sorted as text: 9:05:02 ends in "-090502.png".
std::string FileName() {
    const DateTime::Fields now = Calendar::Now().Split();
    return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

} // namespace

RZ_COMPONENT(ShareGameButton);

void ShareGameButton::Share() {
    Log::Info("Screenshoot");
    if (isProcessing) return;
    const Path kept = Device::DataFolder() / FileName();
    const Path shared = Share::PicturesFolder() / kept.filename();
    // Stays empty if the capture fails; the background step recognises that by a width of 0 and
    // turns it into the error message.
    Bitmap picture;
    ShowControls(false);
    Guard([&] { picture = Screen::Capture(); });
    // The controls return before the slow encoding and writing begin.
    ShowControls(true);

    isProcessing = true;
    // Both the success and the failure callback must run this, or the button would ignore every
    // later tap.
    const Action finish = Owned(this, [this] { isProcessing = false; });
    RunInBackground(
        UIManager::ins,
        [picture = std::move(picture), kept, shared] {
            if (picture.Width() == 0) throw Error("The screen could not be read");
            const std::string png = picture.EncodePng();
            Files::Write(kept, png);
            Files::Write(shared, png);
        },
        [finish, shared] {
            finish();
            Log::Info("Picture has been saved at:\n{}", shared.string());
            // The path is escaped so that characters in it are not read as text markup.
            UIManager::ins->ShowMessage(Translate("Picture has been saved at:") + '\n' +
                                        RichText::Escape(shared.string()));
        },
        [finish](const std::string& reason) {
            finish();
            Log::Warning("Catch capture screenshot: {}", reason);
            UIManager::ins->ShowErrorMessage("The picture could not be saved.");
        });
}

// The two panels are opposites: one is visible only during the capture, the other only outside it.
void ShareGameButton::ShowControls(bool shown) {
    if (finishPanel) finishPanel->alpha = shown ? 0 : 1;
    if (workPanel) workPanel->alpha = shown ? 1 : 0;
}

} // namespace rz
