/*
 * Sends a support mail and checks that the link opened on the device carries the encrypted balance
 * and the escaped nickname.
 */
#include "backend/account/SocialManager.h"
#include "backend/support/EncryptionHelper.h"
#include "backend/support/ReportManager.h"
#include "car/records/SimpleCarData.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"

namespace rz {

using SupportMailTest = GameTest;

TEST_F(SupportMailTest, CarriesTheEncryptedBalanceAndEscapesWhatThePlayerChose) {
    // As `openssl enc -aes-256-cbc` makes it with the default password and salt.
    const std::string line = "Ock+bhWkbUE6g9GacUPYeTbRLdeht5C2AH+LTqmTlbs=";
    EXPECT_EQ(EncryptionHelper::Decrypt(line), "G:250 C:3");

    Settings().Gold.Set(250);
    // Three records and 250 gold make the text "G:250 C:3", which must encrypt to exactly the line
    // above.
    Settings().SimpleGarageCarsList.Set(std::vector<SimpleCarData>(3));
    SocialManager::ins->playerNick = "a+b é&cc=x";
    ReportManager::ins->SendEmail();
    const std::string& link = Device::OpenedUrls().at(0);
    EXPECT_THAT(link,
                testing::StartsWith("mailto:support@ruziruza.example?subject=KG%20Support%20%3a%20Ruziruza&body="));
    EXPECT_THAT(link, testing::HasSubstr(ReportManager::MyEscapeURL("hash: " + line + ", \n")));
    // Escaping & as %26 keeps it from starting a new field of the link; é becomes its two UTF-8
    // bytes.
    EXPECT_THAT(link, testing::HasSubstr("NICK%20%3a%20a%2bb%20%c3%a9%26cc%3dx%2c"));
}

} // namespace rz
