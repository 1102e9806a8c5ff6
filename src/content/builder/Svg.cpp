/*
 * Turns an SVG drawing into PNG bytes by running the rsvg-convert program on it and reading back
 * the picture it leaves in a temporary folder.
 */
#include "content/builder/Svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/core/Error.h"

namespace rz::content {

std::string RenderSvg(const Path& file, int width, int height) {
    const TemporaryFolder folder;
    std::vector<std::string> words{"rsvg-convert", "--output", folder / "picture.png"};
    if (width) words.push_back(fmt::format("--width={}", width));
    if (height) words.push_back(fmt::format("--height={}", height));
    words.push_back(std::filesystem::absolute(file));

    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers lead into the strings of `words`, so that vector must stay unchanged until
    // the process has started. The null added after them ends the list, as posix_spawnp requires.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(process, &status, 0) != process || status != 0) {
        throw Error("{}: rsvg-convert failed", file.string());
    }
    return Files::Read(folder / "picture.png");
}

} // namespace rz::content
