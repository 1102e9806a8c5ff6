#include "app/Game.h"
#include "support/EngineTest.h"

namespace rz {

using LaunchTest = LoggingTest;

TEST_F(LaunchTest, ADataFolderServesOneGameAtATime) {
    const TemporaryFolder folder;
    const GameOptions options{{.dataFolder = folder / "new"}};
    {
        const Game first(options);
        EXPECT_THAT(FailureOf([&] { Game{options}; }), testing::HasSubstr("already running on the folder"));
    }
    EXPECT_NO_THROW(Game{options});
}

} // namespace rz
