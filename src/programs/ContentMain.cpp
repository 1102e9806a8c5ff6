#include "content/builder/ContentBuild.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    using namespace rz;
    if (argc != 3) {
        Log::Error("Usage: build-content PROJECT_FOLDER CONTENT_FOLDER");
        return 2;
    }
    bool built = false;
    Guard(
        [&] { built = content::BuildContent(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2])); });
    return built ? 0 : 1;
}
