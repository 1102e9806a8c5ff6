/*
 * Turns names into codes of the icon font and draws the sign in the middle of a widget. The
 * IconCodes service holds both the names that FromText looks up and the pairs that Draw swaps in a
 * mirrored widget. Code 0 stands for no sign throughout.
 */
#include "platform/ui/Icon.h"

#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Painter.h"
#include "platform/ui/text/Fonts.h"

namespace rz {

RZ_COMPONENT(Icon);

namespace {

// A name and a decimal code on each line.
struct IconCodes {
    IconCodes() {
        const std::string list = Resources::Read("Fonts/Icons.txt");
        const auto words = Text::Words(list);
        // Takes words in pairs, so a last name without a code is left out. Of equal names the
        // first stays, and a code that is no number becomes 0, which draws nothing.
        for (size_t i = 0; i + 1 < words.size(); i += 2) {
            byName.emplace(words[i], Text::ToNumber<unsigned>(words[i + 1]).value_or(0));
        }
        // Signs that point the way are turned round in a mirrored interface; the rest read the same.
        for (const auto& [one, other] : {std::pair{"chevron_left", "chevron_right"},
                                         {"arrow_back", "arrow_forward"},
                                         {"arrow_left", "arrow_right"},
                                         {"navigate_before", "navigate_next"},
                                         {"first_page", "last_page"}}) {
            const auto a = byName.find(one);
            const auto b = byName.find(other);
            // A pair counts only if the list has both names; otherwise the sign is drawn unturned.
            if (a == byName.end() || b == byName.end()) continue;
            // Stored both ways, so that one lookup turns either sign.
            mirrored[a->second] = b->second;
            mirrored[b->second] = a->second;
        }
    }

    std::map<std::string, char32_t, std::less<>> byName;
    std::map<char32_t, char32_t> mirrored;
};

} // namespace

IconName IconName::FromText(std::string_view name) {
    if (name.empty()) return {};
    const auto& codes = Service<IconCodes>().byName;
    const auto found = codes.find(name);
    if (found == codes.end()) throw Error("unknown icon \"{}\"", name);
    return {found->second};
}

// The glyph's origin is half a size left of the centre and half a size below it, as y grows
// downwards: 16 each way at size 32.
void DrawIcon(Painter& painter, IconName icon, Vector2 center, float size, Color color) {
    if (!icon.code) return;
    // A sign fills the square that stands on its baseline.
    const PlacedGlyph glyph{Service<Fonts>().IconGlyph(icon.code), Vector2(-size, size) / 2.0f};
    painter.Draw({&glyph, 1}, center, size, color);
}

void Icon::Draw(Painter& painter) {
    // Works on a copy, so that GetIcon still returns the icon that was set and nothing needs
    // undoing when mirroring ends.
    IconName shown = _icon;
    if (GetWidget().Mirrored()) {
        const auto& mirrored = Service<IconCodes>().mirrored;
        if (const auto turned = mirrored.find(shown.code); turned != mirrored.end()) shown.code = turned->second;
    }
    DrawIcon(painter, shown, GetWidget().Inside().Center(), _size, _color);
}

} // namespace rz
