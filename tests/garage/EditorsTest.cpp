/*
 * Drives the garage's windows against a shown car and checks what they write into the working
 * copy, the owned record and the wallet. A typical test owns and shows a record, opens one window,
 * works its controls and compares the working copy with the owned build or with literal values.
 * The last test needs no car: it turns colours into hue, saturation and brightness and back.
 */
#include "app/dialogs/IDialogManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "economy/checkout/ShopDialog.h"
#include "economy/checkout/ZanShopManager.h"
#include "economy/rims/BuyRimsDialog.h"
#include "economy/wallet/ICreditsManager.h"
#include "garage/colors/ColorHSB.h"
#include "garage/details/TuningDetailsDialog.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "garage/paint/PaintCarDialog.h"
#include "garage/suspension/SuspensionSettingsDialog.h"
#include "garage/suspension/SuspensionSettingsScrollItemView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using enum TuningDetailStates;

class EditorsTest : public CarTest {
protected:
    CarSettings& OwnAndShow(const CarData& record) {
        Own(record);
        return Show(record);
    }

    template <class Window>
    Window& Open() {
        // Closing everything first lets a test open the same window again for its next car. The
        // frame that follows runs before the window is looked up and used.
        Dialogs().CloseAllDialogs();
        Dialogs().Open<Window>();
        RunFrames(1);
        return *Dialogs().GetOpenedDialog<Window>();
    }
};

TEST_F(EditorsTest, TheArrowsWrapAndPassOverBlockedSlabs) {
    CarSettings& shown = OwnAndShow(StockRecord());
    auto& window = Open<TuningDetailsDialog>();
    window.ChangeState(RIMS);
    struct Case {
        bool blocked;
        int from;
        bool forwards;
        int to;
    };
    // The rims form a ring from 0 to 20. With the slabs blocked, 17 to 20 are passed over, so 16
    // leads forwards to 0 and 0 leads back to 16. A car that already stands on the blocked 18 also
    // goes on to 0.
    for (const Case& step : {Case{false, 16, true, 17},
                             {false, 20, true, 0},
                             {false, 0, false, 20},
                             {true, 16, true, 0},
                             {true, 18, true, 0},
                             {true, 0, false, 16}}) {
        shown.blockSlabsRims = step.blocked;
        Tuned().rimsID = step.from;
        // Put on again before each press, since stepping to a stock rim has to take the custom one
        // off.
        Tuned().customRims = {"rim1", {{.uID = "hub"}}};
        step.forwards ? window.Next() : window.Previous();
        EXPECT_EQ(Tuned().rimsID, step.to) << "from " << step.from;
        EXPECT_EQ(Tuned().customRims, RimData());
    }

    window.ChangeState(CONTINENTAL_KITS);
    // No kit is a stop on the ring too, stored as -1. One step back from it lands on the last kit,
    // size - 1, and one step forwards returns to -1.
    window.Previous();
    EXPECT_EQ(Tuned().specialTuning, std::ssize(shown.specialTuning) - 1);
    EXPECT_TRUE(shown.specialTuning.back()->Object().ActiveSelf());
    window.Next();
    EXPECT_EQ(Tuned().specialTuning, -1);
}

TEST_F(EditorsTest, EveryModelStandsAtBothEndsOfEverySuspensionSetting) {
    for (const std::string& model : EveryModel()) {
        OwnAndShow(StockRecord(model));
        auto& window = Open<SuspensionSettingsDialog>();
        const auto cells = window.Object().GetComponentsInChildren<SuspensionSettingsScrollItemView>();
        Slider& slider = *window.Object().GetComponentInChildren<Slider>();
        // Without this count the loops below would pass on an empty list and check nothing.
        ASSERT_EQ(cells.size(), 22u);
        for (const auto& cell : cells) {
            cell->Select();
            // The comparison is exact, so a stock value beyond the slider's ends, which the slider
            // cannot show, fails here with the model's name.
            EXPECT_EQ(slider.Value(), cell->data.ValueIn(Tuned())) << model << " is out of " << cell->data.settingName;
        }
        // Selecting a setting moves the slider to the car's value, and that must not be written
        // back as an edit.
        EXPECT_EQ(Tuned(), OwnedBuild());

        // All the settings are taken to the same end together, first the maximum and then the
        // minimum. The car then gets two seconds to settle, and must neither tip over nor wander
        // off from the origin.
        for (const auto end : {&SuspensionSetting::maxValue, &SuspensionSetting::minValue}) {
            for (const auto& cell : cells) {
                cell->Select();
                slider.SetValue(cell->data.*end);
                EXPECT_EQ(cell->data.ValueIn(Tuned()), cell->data.*end) << cell->data.settingName;
            }
            Run(2);
            EXPECT_LT(Tilt(), 12) << model;
            EXPECT_LT(glm::length(car->Object().Position()), 1) << model;
        }
    }
}

// The sliders and the applying of a record take their ends from one table, so a record from anywhere shows a car
// that the sliders could have made.
TEST_F(EditorsTest, AWildRecordIsHeldToTheEndsOfTheSliders) {
    using enum SuspensionSettings;
    CarSettings& shown = OwnAndShow(StockRecord());
    const auto cells =
        Open<SuspensionSettingsDialog>().Object().GetComponentsInChildren<SuspensionSettingsScrollItemView>();
    for (const float wild : {1e6f, -1e6f}) {
        for (const auto& cell : cells) {
            const SuspensionSetting& setting = cell->data;
            if (setting.settingsEnum == DRIFT_MODE) continue;
            // Each setting starts from a fresh copy of the owned build, so that a wild value left
            // by the one before cannot affect the result.
            CarTuningData build = OwnedBuild();
            setting.Apply(wild, shown, build);
            Tuned() = build;
            Cars().ApplyTuningDataToCurrentCar();
            // This comparison relies on the wheel radius settings standing next to each other in
            // the enum.
            const bool rimSize = setting.settingsEnum >= WHEEL_RADIUS_ALL && setting.settingsEnum <= WHEEL_RADIUS_BACK;
            // Puts the ends in order for a setting whose minValue is the larger one. The pair
            // holds references into the cell's data, so it must not be given temporaries.
            const auto [least, most] = std::minmax(setting.minValue, setting.maxValue);
            // A negative wheel radius is the exception and stays in the record as it came: -1e6 is
            // still -1e6. Otherwise 1e6 ends at the larger end and -1e6 at the smaller.
            const float held = rimSize && wild < 0 ? wild : wild > 0 ? most : least;
            EXPECT_EQ(setting.ValueIn(Tuned()), held)
                << setting.settingName << " " << static_cast<int>(setting.settingsEnum);
        }
    }
}

TEST_F(EditorsTest, ChoosingAPartLeavesItsPaintAlone) {
    CarData record = StockRecord();
    for (CarPaintParam& paint : *record.Tuning().paintParams) paint.colorType = ColorType::DeepGloss;
    OwnAndShow(record);
    auto& window = Open<PaintCarDialog>();
    for (const CarPartType part : {CarPartType::RIMS, CarPartType::CHROME, CarPartType::BODY})
        window.ChangePartState(part);
    // Had choosing a part written another paint type over DeepGloss, the two builds would differ.
    EXPECT_EQ(Tuned(), OwnedBuild());
}

TEST_F(EditorsTest, ASecondTapBuysNothing) {
    CarData record = StockRecord();
    record.Tuning().customRims = {"rim1", {{.uID = "hub"}}};
    OwnAndShow(record);
    Wallet().GiveCurrency(Currency::Gold, 100);

    // The id is the one in the record, but the custom rim hides it.
    auto& rims = Open<BuyRimsDialog>();
    rims.SelectRim(2);
    rims.BuySelectedRimForGold();
    rims.BuySelectedRimForGold();
    // One rim costs 45, so 100 becomes 55. A second charge would have left 10.
    EXPECT_EQ(Wallet().Gold(), 55);
    EXPECT_EQ(Cars().GetCarByGarageId(record.GarageID)->Tuning().customRims, RimData());

    Tuned().TyreType = 3;
    auto& checkout = Open<ShopDialog>();
    checkout.Buy();
    checkout.Buy();
    // The tires cost 10 once, from 55 to 45, although Buy ran twice.
    EXPECT_EQ(Wallet().Gold(), 45);
}

TEST_F(EditorsTest, TheGaragePassesOverCarsThatItCannotShow) {
    // This car is only listed and has no record, while the one called Withdrawn has a record but
    // no model to show. That leaves a ring of two, so a step either way from one car reaches the
    // other.
    Cars().SetSimpleCarDataList({{"Sorbet", "Sorbet_lost"}});
    Own(StockRecord("Gumdrop"));
    Own({"Withdrawn", CarTuningData(), "Withdrawn_1"});
    Own(StockRecord("CherryPie"));
    auto& garage = Open<GarageSelectCarDialog>();
    EXPECT_EQ(Shown().carData.carID, "Gumdrop");
    garage.NextCar();
    EXPECT_EQ(Shown().carData.carID, "CherryPie");
    garage.PreviousCar();
    EXPECT_EQ(Shown().carData.carID, "Gumdrop");
    garage.PreviousCar();
    EXPECT_EQ(Shown().carData.carID, "CherryPie");
}

TEST(ColorHSBTest, ColorsSurviveTheTripAndGreysKeepTheHue) {
    for (const unsigned hex : {0xB5101Eu, 0xF0A81Cu, 0x0E8F7Au, 0x8CC63Fu, 0x1546B8u, 0x6A1FB0u, 0x808080u, 0u}) {
        const Color color = Color::Rgb(hex, 0.5f);
        // The colours are compared through Hex() and not as floats, so tiny errors of the
        // conversion do not matter.
        EXPECT_EQ(ColorHSB::From(color, {}).ToColor().Hex(), color.Hex());
    }
    // White has no hue of its own, so the hue of the second argument is carried over.
    EXPECT_EQ(ColorHSB::From(Colors::White, {.hue = 0.3f}).hue, 0.3f);
}

} // namespace
} // namespace rz
