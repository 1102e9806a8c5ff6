#pragma once

#include <map>

#include "platform/core/Color.h"
#include "platform/templates/Markup.h"

namespace rz {

class SceneObject;

// "Theme.xml", then each area's "Theme/*.xml": the named values that templates write as $name, and the styles.
//   <Value name="gold" is="#FFC24B"/>
//   <Style name="primary" extends="button" color="$gold"/>
// A style is a set of attributes. One that is named after a tag applies to every element with that tag.
class Theme {
public:
    // Usable from any thread.
    static std::shared_ptr<const Theme> Current();

    // These throw for a name that the theme lacks.
    static Color GetColor(std::string_view name);
    static float GetNumber(std::string_view name);
    const std::string& Value(std::string_view name) const;
    // The attributes of the styles with these names, in order.
    std::vector<Markup::Attribute> Styles(std::string_view names) const;

    bool HasStyle(std::string_view name) const { return _styles.contains(name); }
    // Replaces each $name. "$$", and a '$' that no letter follows, are a plain '$'.
    std::string Substitute(std::string_view text) const;

private:
    void AddFile(const std::string& address);
    void Add(const Markup& element);

    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, std::vector<Markup::Attribute>, std::less<>> _styles;
};

// Gives a live object the attributes of these styles, as for a tab that becomes the selected one.
void ApplyStyle(SceneObject& object, std::string_view names);

} // namespace rz
