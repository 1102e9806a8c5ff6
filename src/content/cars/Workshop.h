#pragma once

#include "content/cars/Assembly.h"
#include "content/cars/CabinForm.h"
#include "content/cars/CarDescription.h"
#include "content/cars/Shell.h"

namespace rz::content {

// All that the pieces of one <Body> or <Bed> work on. Heights are those before the car's `lift`.
struct Workshop {
    const CarDescription& car;
    bool isBed = false;
    Shell shell;
    std::optional<CabinForm> cabin;
    bool roofless = false;
    // Where pieces go: the body or bed itself, or the kit that is being made.
    Assembly parts;
    // Finished nodes that show or move on their own.
    std::vector<ModelData> nodes;

    void Add(const Figure& figure, Coat coat, MeshData mesh, Color color = Color::Rgb(0x0B0B0C)) {
        figure.whole ? parts.Add(coat, std::move(mesh), color) : parts.AddPair(coat, std::move(mesh), color);
    }
};

// The `coat` attribute; with only a `color`, the details.
Coat ReadCoat(const Element& element, Coat otherwise);

// Each adds what one element of a description stands for; docs/cars.md lists their attributes.
void AddHull(const Element& element, Workshop& shop);
void AddCabin(const Element& element, Workshop& shop);
void AddInterior(const Element& element, Workshop& shop);
void AddCargo(const Element& element, Workshop& shop);
void AddArch(const Element& element, Workshop& shop);
void AddChassis(const Element& element, Workshop& shop);

void AddTone(const Element& element, Workshop& shop);
void AddPatch(const Element& element, Workshop& shop);
void AddSeam(const Element& element, Workshop& shop);
void AddStrip(const Element& element, Workshop& shop);
void AddScript(const Element& element, Workshop& shop);
void AddGrille(const Element& element, Workshop& shop);
void AddLamp(const Element& element, Workshop& shop);
void AddPopUps(const Element& element, Workshop& shop);

void AddBumper(const Element& element, Workshop& shop);
void AddPlate(const Element& element, Workshop& shop);
void AddHandle(const Element& element, Workshop& shop);
void AddMirror(const Element& element, Workshop& shop);
void AddBox(const Element& element, Workshop& shop);
void AddTube(const Element& element, Workshop& shop);
void AddTurned(const Element& element, Workshop& shop);

void AddSpare(const Element& element, Workshop& shop);
void AddSpoiler(const Element& element, Workshop& shop);
void AddSidePipes(const Element& element, Workshop& shop);
void AddRack(const Element& element, Workshop& shop);
void AddSiren(const Element& element, Workshop& shop);
// The visors, coolers and curb feelers, which fit themselves to any car.
void AddBoltOns(Workshop& shop);

} // namespace rz::content
