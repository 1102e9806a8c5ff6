/*
 * Dresses scenes for holidays, with each component acting once on start. One switches on a child
 * that is already in the scene, one loads a decoration from the bundles by its address, and one
 * loads the winter set and changes the garage's sky, light and fog with it. They share no state,
 * but a loading decoration can sit under a switched child, so that nothing is fetched until its
 * holiday.
 */
#include "app/bundles/BundlesBootstraper.h"
#include "economy/holidays/HolidaysManager.h"
#include "platform/render/Environment.h"
#include "platform/render/Sky.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

// Shows its first child on its holiday.
class HolidaysStuffSwitcher : public Component {
public:
    void OnStart() override {
        // The child has to be saved inactive, with this object active, or the decoration would
        // show on other days too. Children after the first are left as they are.
        if (HolidaysManager::IsOn(enableIfThisHoliday)) Object().Child(0).SetActive(true);
    }

private:
    Holidays enableIfThisHoliday = Holidays::NONE;

    BOOST_DESCRIBE_CLASS(HolidaysStuffSwitcher, (Component), (), (), (enableIfThisHoliday))
};

// Loads its template once it is shown, so that a decoration costs nothing on other days.
class LoadedDecoration : public Component {
public:
    void OnStart() override {
        // The local pose is kept, so the loaded object sits relative to this one as its template
        // was laid out.
        BundlesBootstraper::ins->LoadAsset(
            this, _address, [this](SceneObject& loaded) { loaded.SetParent(Object(), SceneObject::Keep::LocalPose); });
    }

private:
    std::string _address;

    BOOST_DESCRIBE_CLASS(LoadedDecoration, (Component), (), (), (_address))
};

// Dresses the garage for Christmas, and then goes.
class WinterLoader : public Component {
public:
    void OnStart() override {
        if (HolidaysManager::IsOn(Holidays::CHRISTMAS)) DoMagic();
    }

    void DoMagic() {
        // All the changes wait for the load, so until the winter objects arrive the garage keeps
        // its usual look, objectForDestroy included.
        BundlesBootstraper::ins->LoadAsset(this, winterPrefabPath, [this](SceneObject& objects) {
            objects.SetParent(garageParrentForSpawn, SceneObject::Keep::LocalPose);
            Ambience& air = Environment::Current();
            // The sky is optional, and without one the scene's own stays. The colours below are
            // applied regardless, so they must all be set.
            if (winterSkybox) air.sky = winterSkybox;
            air.ambientSky = ambientSkyColor;
            air.ambientEquator = ambientEquatorColor;
            air.ambientGround = ambientGroundColor;
            air.fog = true;
            air.fogColor = fogColor;
            air.fogStart = 0;
            // Turns the density into the distance at which the fog is full: 1 / 0.015 is about 67
            // metres, with half the fog at about 33. The density must be above zero.
            air.fogEnd = 1 / fogDensity;
            Destroy(objectForDestroy);
            // Comes last, since this component goes with its object and the lines above still read
            // its fields.
            Destroy(Object());
        });
    }

private:
    std::string winterPrefabPath = "Bundles/Prefabs/WinterObjects";
    Ref<SceneObject> garageParrentForSpawn;
    std::shared_ptr<Sky> winterSkybox;
    Color fogColor;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    // The share of a colour that is lost in a metre.
    float fogDensity = 0.015f;
    Ref<SceneObject> objectForDestroy;

    BOOST_DESCRIBE_CLASS(WinterLoader, (Component), (), (),
                         (winterPrefabPath, garageParrentForSpawn, winterSkybox, fogColor, ambientSkyColor,
                          ambientEquatorColor, ambientGroundColor, fogDensity, objectForDestroy))
};

RZ_COMPONENT(HolidaysStuffSwitcher);
RZ_COMPONENT(LoadedDecoration);
RZ_COMPONENT(WinterLoader);

} // namespace rz
