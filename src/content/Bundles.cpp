/*
 * Packs the unpacked assets into bundles and writes a manifest of them. Planning groups the
 * addresses by bundle name and adds a job for each group, then one for the manifest. The bundle
 * name links the steps: it starts the file's name, and the manifest job cuts it out again to find
 * the addresses inside. The manifest job must therefore come after the packing jobs.
 */
#include <algorithm>

#include "content/builder/Recipe.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleVersion.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace rz::content {
namespace {

// By bundle name.
using Contents = std::map<std::string, std::vector<std::string>>;

std::string HostAddress(std::string_view filename) {
    return fmt::format("Host/{}/Android/{}", PackedBundleVersion, filename);
}

std::string HashOf(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes));
}

// A bundle for each car, scene and track, and one for each other folder. A name holds no '_', which ends it in the
// name of its file.
std::string BundleNameOf(std::string_view address) {
    // "Bundles/Cars/Red_One.glb" becomes "Cars-Red_One" and then "cars-red-one", while
    // "Bundles/Places/City.glb" gives just "places".
    const auto parts = Text::Split(address, '/');
    std::string name(parts[1]);
    if (name == "Cars" || name == "Scenes" || name == "Music") {
        name = fmt::format("{}-{}", name, Text::Split(parts.at(2), '.')[0]);
    }
    std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c); }, '-');
    return Text::Lower(name);
}

void PackBundle(const Plan& plan, const std::string& name, const std::vector<std::string>& addresses, Outputs& out) {
    std::map<std::string, std::string> assets;
    for (const std::string& address : addresses) assets[address] = Files::Read(plan.Made(address));
    const std::string bytes = BundleFile::Pack(assets);
    // The hash in the file name gives changed contents a new address.
    out.Write(HostAddress(fmt::format("{}_{}.bundle", name, HashOf(bytes).substr(0, 16))), bytes);
}

void WriteManifest(const Plan& plan, const Contents& contents, Outputs& out) {
    BundleManifest manifest{std::string(PackedBundleVersion)};
    // The folder is read, not the results of this run, because unchanged bundles were packed by an
    // earlier build.
    for (const Path& file : plan.Sources(plan.Made(HostAddress("")), ".bundle")) {
        const std::string filename = file.filename();
        const auto bundle = contents.find(filename.substr(0, filename.find('_')));
        if (bundle == contents.end()) continue;
        const std::string bytes = Files::Read(file);
        manifest.bundles.push_back({bundle->first, HashOf(bytes), std::ssize(bytes), filename, bundle->second});
    }
    // A bundle that is absent, or present under two hashes, makes the counts differ.
    if (manifest.bundles.size() != contents.size()) throw Error("The host folder is out of step; delete it");
    out.Write(HostAddress(BundleManifest::FileName), manifest.Write());
}

void PlanBundles(Plan& plan) {
    const std::vector<Path> code{"src/content/Bundles.cpp", "src/platform/bundles"};
    const Path unpacked = plan.Made("Bundles/");
    Contents contents;
    for (const Path& file : plan.Sources(unpacked)) {
        // Puts back the prefix that the relative path lost, so the address can be given to Made
        // again.
        const std::string address = "Bundles" / file.lexically_relative(unpacked);
        contents[BundleNameOf(address)].push_back(address);
    }
    if (contents.empty()) return;

    // The listing is part of each job's name, so that renaming an asset packs its bundle again.
    for (const auto& [name, addresses] : contents) {
        // The plan is held by reference and must outlive its jobs; the name and addresses are
        // copied.
        Job job{name, code, [&plan, name, addresses](Outputs& out) { PackBundle(plan, name, addresses, out); }};
        std::string listing;
        for (const std::string& address : addresses) {
            job.inputs.push_back(plan.Made(address));
            listing += address;
        }
        // A fingerprint covers the contents of single files but not their names. The addresses
        // come sorted, so the same set gives the same job name.
        job.name += '-' + HashOf(listing).substr(0, 8);
        plan.Add(std::move(job));
    }
    // Last, as it reads what the others wrote.
    Job manifest{"manifest", code, [&plan, contents](Outputs& out) { WriteManifest(plan, contents, out); }};
    // The whole folder is an input, so a change to any asset renews the manifest.
    manifest.inputs.push_back(unpacked);
    plan.Add(std::move(manifest));
}

const Recipe bundles(Stage::Pack, PlanBundles);

} // namespace
} // namespace rz::content
