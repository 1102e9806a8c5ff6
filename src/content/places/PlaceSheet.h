#pragma once

#include <map>

#include "content/places/Site.h"
#include "platform/core/Files.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// A file of scenery models, in the format of docs/places.md.
class PlaceSheet {
public:
    // `looks` is the folder that holds Materials/ and Textures/.
    PlaceSheet(const Path& file, Path looks);

    // The description and every file that it draws on.
    const std::vector<Path>& Sources() const { return _files; }
    const std::vector<Markup>& Models() const { return _models; }
    // Choices go on in turn from one model to the next, so the order of the calls matters.
    Site Build(const Markup& model);

private:
    // What an element hands down to those inside it.
    struct Context {
        Matrix4 pose{1};
        std::map<std::string, std::string> values;
        std::string material = "Plain";
        Color color = Colors::White;
        float stain = 0;
        bool castsShade = true;
        bool fine = true;
        bool silhouette = false;
    };

    void Read(const Path& file);
    void ReadPictures(const Path& file);
    // Without its children, and with its parameters filled in and its choices made.
    Markup Resolved(const Markup& element, const Context& context);
    void Add(const Markup& element, const Context& outer, Site& site);
    void AddCopy(const Markup& element, const Markup& resolved, Context context, Site& site);
    MeshData Shape(const Markup& element) const;
    const Markup& MaterialNamed(const std::string& name, const Markup& user);

    Path _looks;
    std::vector<Path> _files;
    std::vector<Markup> _models;
    std::map<std::string, Markup> _definitions;
    // In fractions of their sheet.
    std::map<std::string, Rect> _pictures;
    std::map<std::string, size_t> _turns;
    std::map<std::string, Markup> _materials;
};

} // namespace rz::content
