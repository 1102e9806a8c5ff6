/*
 * Runs the build in stages and skips jobs whose inputs and outputs are as the last run left them.
 * Each stage has a JSON record of every job's fingerprint and outputs. RunStage compares it with
 * the plan, deletes the outputs of changed or vanished jobs, runs what is due and saves the record
 * again. A failed job fails its stage, and the later stages do not start.
 */
#include "content/builder/ContentBuild.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"

namespace rz::content {
namespace {

namespace fs = std::filesystem;

// An empty fingerprint marks a job that failed.
struct Record {
    std::string fingerprint;
    std::vector<std::string> outputs;
};
BOOST_DESCRIBE_STRUCT(Record, (), (fingerprint, outputs))

using Records = std::map<std::string, Record>;

// An unreadable record counts as none, which makes every job due.
Records ReadRecords(const Path& file) {
    try {
        return FromJson<Records>(Json::Parse(Files::Read(file))).value_or(Records());
    } catch (const Error&) {
        return {};
    }
}

// Remembers the hash of each path, so an input shared by many jobs is read once in a stage.
class Fingerprints {
public:
    explicit Fingerprints(const Plan& plan) : _plan(plan) {}

    std::string Of(const Job& job) {
        std::string hashes;
        for (const Path& input : job.inputs) hashes += Of(_plan.root / input);
        return Hash(hashes);
    }

private:
    static std::string Hash(const std::string& bytes) {
        // The fixed width keeps joined hashes apart, and the result is never empty.
        return fmt::format("{:016x}", std::hash<std::string>()(bytes));
    }

    const std::string& Of(const Path& path) {
        if (const auto known = _known.find(path); known != _known.end()) return known->second;
        if (!fs::is_directory(path)) return _known[path] = Hash(Files::Read(path));
        std::string listing;
        // Relative paths are hashed too, so a rename inside a folder counts as a change.
        for (const Path& file : _plan.Sources(path)) listing += file.lexically_relative(path).string() + Of(file);
        return _known[path] = Hash(listing);
    }

    const Plan& _plan;
    std::map<Path, std::string> _known;
};

} // namespace

bool RunStage(Stage stage, const Plan& plan) {
    const Path recordFile = plan.contentFolder / fmt::format("stage-{}.json", static_cast<int>(stage));
    Records stale = ReadRecords(recordFile);
    Records records;
    std::vector<std::pair<const Job*, std::string>> due;
    std::set<std::string> names;
    Fingerprints fingerprints(plan);
    for (const Job& job : plan.jobs) {
        if (!names.insert(job.name).second) throw Error("Two content jobs are named {}", job.name);
        const std::string fingerprint = fingerprints.Of(job);
        const auto last = stale.find(job.name);
        if (last != stale.end() && last->second.fingerprint == fingerprint &&
            std::ranges::all_of(last->second.outputs, [&](auto& address) { return fs::exists(plan.Made(address)); })) {
            // Moved out, so that `stale` ends up with only the changed and the vanished jobs.
            records.insert(stale.extract(last));
        } else {
            due.emplace_back(&job, fingerprint);
        }
    }
    if (due.empty() && stale.empty()) return true;

    for (const auto& [name, record] : stale) {
        // This must come before the jobs run, or it would delete what they have just written to
        // the same addresses.
        for (const std::string& address : record.outputs) fs::remove(plan.Made(address));
    }
    // Saved now as well, so that a build that is killed trusts no half-written file.
    Files::Write(recordFile, ToJson(records).Write());

    std::atomic<size_t> next = 0;
    std::mutex mutex;
    bool succeeded = true;
    const auto work = [&] {
        // Each thread takes the next free index, so no job runs twice.
        for (size_t i = next++; i < due.size(); i = next++) {
            auto [job, fingerprint] = due[i];
            Outputs outputs(plan.contentFolder);
            try {
                job->run(outputs);
            } catch (const std::exception& exception) {
                Log::Error("{}: {}", job->name, exception.what());
                // No real hash matches this, so the job is due next time, and its recorded outputs
                // are removed first.
                fingerprint.clear();
            }
            const std::scoped_lock lock(mutex);
            succeeded &= !fingerprint.empty();
            records[job->name] = {fingerprint, outputs.Addresses()};
        }
    };
    {
        std::vector<std::jthread> others;
        // Starts at 1 because this thread works too: 8 hardware threads mean 7 others. They are
        // joined at the closing brace, before the record is saved.
        for (unsigned i = 1; stage == Stage::Make && i < std::thread::hardware_concurrency(); ++i)
            others.emplace_back(work);
        work();
    }
    Files::Write(recordFile, ToJson(records).Write());
    Log::Info("Made {} of {}", due.size(), plan.jobs.size());
    return succeeded;
}

bool BuildContent(const Path& root, const Path& contentFolder) {
    return std::ranges::all_of(std::array{Stage::Make, Stage::Photograph, Stage::Pack}, [&](Stage stage) {
        // Planned afresh for each stage, since a recipe may list files that the stage before has
        // made.
        Plan plan{root, contentFolder};
        for (const Recipe* recipe : Recipe::All()) {
            if (recipe->stage == stage) recipe->plan(plan);
        }
        return RunStage(stage, plan);
    });
}

} // namespace rz::content
