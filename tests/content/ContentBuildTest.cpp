/*
 * Runs the Make stage repeatedly on a small temporary tree and counts the jobs that really run.
 * Each round lists the sources afresh and rebuilds the job list, while the products stay on disk,
 * so each expected count depends on the rounds before it.
 */
#include "content/builder/ContentBuild.h"

#include "support/EngineTest.h"

namespace rz::content {
namespace {

using ContentBuildTest = LoggingTest;

TEST_F(ContentBuildTest, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const TemporaryFolder root;
    std::atomic<int> runs = 0;
    Plan plan{root.Location(), root / "built"};
    const auto build = [&] {
        runs = 0;
        plan.jobs.clear();
        for (const Path& file : plan.Sources("in")) {
            // Copies the path, because the job runs inside RunStage, after the loop variable is
            // gone.
            plan.Add({file.filename(), {file, "code"}, [&, file](Outputs& out) {
                          ++runs;
                          if (Files::Read(file) == "bad") throw Error("unreadable");
                          out.Write(file.filename(), Files::Read(file));
                      }});
        }
        return RunStage(Stage::Make, plan) ? runs.load() : -1;
    };
    for (const char* name : {"in/a", "in/b", "code/maker"}) Files::Write(root / name, "1");
    EXPECT_EQ(build(), 2);
    EXPECT_EQ(build(), 0);
    Files::Write(root / "in/a", "2");
    EXPECT_EQ(build(), 1);
    Files::Write(root / "code/maker", "2");
    EXPECT_EQ(build(), 2);
    std::filesystem::remove(plan.Made("b"));
    EXPECT_EQ(build(), 1);

    std::filesystem::remove(root / "in/b");
    Files::Write(root / "in/a", "bad");
    EXPECT_EQ(build(), -1);
    // A failed job does not count as made, so an unchanged bad source is tried, and reported,
    // again.
    EXPECT_EQ(build(), -1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("a: unreadable", "a: unreadable"));
    EXPECT_FALSE(std::filesystem::exists(plan.Made("b")));
}

} // namespace
} // namespace rz::content
