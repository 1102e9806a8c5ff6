/*
 * Covers sharing a picture: how a failed save is reported, and which folder pictures go to.
 */
#include "app/messages/SuccesOrErrorDialog.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Share.h"
#include "social/sharing/ShareGameButton.h"
#include "support/GameTest.h"

namespace rz {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, APictureThatCannotBeSavedSaysSoAndTheButtonWorksAgain) {
    // A file where the pictures folder should be.
    Files::Write(Share::PicturesFolder(), "in the way");
    ShareGameButton& button = *Build("<Object component=\"ShareGameButton\"/>").GetComponent<ShareGameButton>();
    button.Share();
    ASSERT_TRUE(RunUntil([&] { return Dialogs().DialogIsOpened<SuccesOrErrorDialog>(); }));
    // The flag must be cleared on failure too, or the button would stay busy.
    EXPECT_FALSE(button.isProcessing);
    TakeLog();
}

TEST(PicturesFolderTest, IsTheUsersOwnOrElsePicturesAtHome) {
    // $HOME is replaced by the home passed in.
    EXPECT_EQ(Share::PicturesFolderOf("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana"), "/home/ana/Bilder");
    // The commented line is skipped and the relative path isn't accepted, which leaves Pictures
    // under home.
    EXPECT_EQ(Share::PicturesFolderOf("# XDG_PICTURES_DIR=\"x\"\nXDG_PICTURES_DIR=\"relative\"", "/home/ana"),
              "/home/ana/Pictures");
}

} // namespace
} // namespace rz
