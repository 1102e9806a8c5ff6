#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/core/Files.h"

namespace rz::content {

// Stages run one after another. The jobs of the first run side by side on several threads; those of the later
// ones run on the main thread.
enum class Stage {
    Make,
    // May start an engine, in which all that was made can be loaded by address.
    Photograph,
    Pack,
};

// What a running job writes through. An address under "Bundles/" goes into the downloadable bundles, one under
// "Host/" to the bundle host, and any other into the built-in resources.
class Outputs {
public:
    explicit Outputs(Path contentFolder) : _contentFolder(std::move(contentFolder)) {}

    void Write(const std::string& address, std::string_view bytes);
    // For a tool that writes the file itself: records the address and gives its file.
    Path Claim(const std::string& address);

    const std::vector<std::string>& Addresses() const { return _addresses; }

private:
    Path _contentFolder;
    std::vector<std::string> _addresses;
};

Path FileOf(const Path& contentFolder, const std::string& address);

struct Job {
    // Unique, and the same from build to build.
    std::string name;
    // Files or whole folders. The job runs again when their content changes, so list the code that makes it too.
    std::vector<Path> inputs;
    std::function<void(Outputs&)> run;
};

// Handed to a recipe, which looks at the sources and adds a job for each thing to make.
struct Plan {
    Path root;
    Path contentFolder;
    std::vector<Job> jobs;

    void Add(Job job) { jobs.push_back(std::move(job)); }
    // The files under a folder of the project, at any depth, sorted.
    std::vector<Path> Sources(const Path& folder, std::string_view extension = {}) const;
    // The file that an earlier stage made for an address, or the folder for the start of one.
    Path Made(const std::string& address) const { return FileOf(contentFolder, address); }
};

// Declared as a static object in the source file of each kind of content.
struct Recipe {
    Recipe(Stage stage, void (*plan)(Plan&));

    static std::span<const Recipe* const> All();

    Stage stage;
    void (*plan)(Plan&);
};

} // namespace rz::content
