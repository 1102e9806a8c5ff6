/*
 * Checks the stock catalogue against the resources it names: rims, tires, accessories and decals.
 * Index reads a JSON list, and Load applies the checks that rims, tires and accessories share
 * before returning the settings component of a fresh instance. The rim test first gathers the
 * outer radius of the rims and then holds each tire against them. Decals have no prefab here and
 * are checked by the pixels of one shared picture.
 */
#include <set>

#include "car/wheels/RimSettings.h"
#include "car/wheels/TireSettings.h"
#include "garage/accessories/AccessorySettings.h"
#include "platform/assets/Resources.h"
#include "platform/image/Bitmap.h"
#include "platform/json/Json.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Template.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class StockPartsTest : public EngineTest {
protected:
    static Json::Array Index(std::string_view kind) {
        return *Json::Parse(Resources::Read(fmt::format("Catalogue/{}.json", kind))).Items();
    }

    static Bitmap Picture(const std::string& address) { return Bitmap::Decode(Resources::Read(address), address); }

    // True if a pixel in the area is not fully transparent. The right and lower ends are
    // exclusive, so an area of no width or height has no ink.
    static bool HasInk(const Bitmap& picture, Rect area) {
        for (int y = int(area.position.y); y < area.End().y; ++y) {
            for (int x = int(area.position.x); x < area.End().x; ++x) {
                if (picture.At(x, y).a > 0) return true;
            }
        }
        return false;
    }

    template <class Settings>
    static Settings& Load(const Json& entry, const std::string& address) {
        EXPECT_EQ(entry["address"].Text(), address);
        const Bitmap icon = Picture(*entry["icon"].Text());
        EXPECT_TRUE(HasInk(icon, {{}, {icon.Width(), icon.Height()}})) << address;
        return *Instantiate(address).GetComponent<Settings>();
    }
};

TEST_F(StockPartsTest, EveryRimFillsEveryTire) {
    std::vector<float> lips;
    for (const Json& entry : Index("Rims")) {
        // The count of rims so far doubles as the expected number, so entries must be listed in
        // order from Rim_0 without gaps.
        const auto& rim = Load<RimSettings>(entry, fmt::format("Rims/Rim_{}", lips.size()));
        lips.push_back(rim.rimMesh->WorldBounds().max.y);
    }
    // The base rim has no entry in the index, yet it must fit the tires as well.
    lips.push_back(Instantiate("Prefabs/BaseRim").GetComponent<RimSettings>()->rimMesh->WorldBounds().max.y);
    EXPECT_GT(lips.size(), 16u);

    int tires = 0;
    for (const Json& entry : Index("Tires")) {
        const auto& tire = Load<TireSettings>(entry, fmt::format("Tires/Tire_{}", tires++));
        EXPECT_LT(glm::distance(tire.tireMesh->WorldBounds().max, Vector3(0.1f, 0.33f, 0.33f)), 0.005f);
        float bead = 1;
        for (const Vector3& point : tire.tireMesh->mesh->Data().positions) {
            // Finds the radius of the tire's opening: the smallest distance from the axle, which
            // runs along x, among points on the outer side.
            if (point.x > 0.05f) bead = std::min(bead, std::hypot(point.y, point.z));
        }
        // The tolerance equals the offset, so a lip may lie from 0 to 0.03 beyond the scaled bead.
        // With a bead of 0.2 and a scale of 1, lips from 0.2 to 0.23 pass; a smaller one would
        // leave a gap.
        EXPECT_THAT(lips, testing::Each(testing::FloatNear(bead / tire.rimScale.y + 0.015f, 0.015f))) << tires;
    }
    EXPECT_GE(tires, 6);
}

TEST_F(StockPartsTest, EveryAccessoryLiesInTheFolderOfItsId) {
    const std::array folders{"Geometry", "Lines", "Parts", "Symbols", "Parts2", "Rims Parts", "Parts3"};
    std::set<std::int64_t> ids;
    for (const Json& entry : Index("Accessories")) {
        const std::int64_t id = *entry["id"].Integer();
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second);
        // Each folder holds a hundred ids: 250 / 100 is 2, which gives Accessories/Parts/ac_250.
        // An id of 700 or more makes at() throw.
        const auto& accessory =
            Load<AccessorySettings>(entry, fmt::format("Accessories/{}/ac_{}", folders.at(id / 100), id));
        EXPECT_TRUE(accessory.mesh1->HasSomethingToDraw());
        for (const Json& tag : *entry["tags"].Items()) EXPECT_TRUE(accessory.ContainsTag({*tag.Text()}));
        EXPECT_FALSE(accessory.ContainsTag({"No such tag"}));
    }
    EXPECT_GE(ids.size(), 80u);
}

TEST_F(StockPartsTest, EveryDecalHasItsOwnIdAndAClearBorder) {
    const Bitmap picture = Picture("Catalogue/Decals.png");
    std::set<std::string> categories;
    std::set<std::int64_t> ids;
    for (const Json& atlas : Index("Decals")) {
        EXPECT_TRUE(categories.insert(*atlas["category"].Text()).second);
        for (const Json& decal : *atlas["atlasDecals"].Items()) {
            SCOPED_TRACE(*decal["name"].Text());
            const std::int64_t id = *decal["id"].Integer();
            // The set outlives the loop over atlases, so an id may not recur in another category
            // either.
            EXPECT_TRUE(ids.insert(id).second);
            EXPECT_LT(id, *atlas["counterSeparator"].Integer());
            const Vector2 corner(*decal["x"].Number(), *decal["y"].Number());
            const Vector2 size(*decal["width"].Number(), *decal["height"].Number());
            EXPECT_TRUE(HasInk(picture, {corner, size}));
            // Strips 4 pixels wide to the right of the decal and below it must be empty, so that a
            // neighbour does not show at its edge.
            EXPECT_FALSE(HasInk(picture, {corner + Vector2(size.x, 0), {4, size.y}}));
            EXPECT_FALSE(HasInk(picture, {corner + Vector2(0, size.y), {size.x, 4}}));
        }
    }
    EXPECT_EQ(categories.size(), 11u);
    EXPECT_GE(ids.size(), 120u);
}

} // namespace
} // namespace rz
