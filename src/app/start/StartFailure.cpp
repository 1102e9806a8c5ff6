/*
 * Puts up a window for a failure that stops the start. Tell creates an engine, stores the message
 * in static fields and loads the scene; the component made with that scene reads them in OnStart.
 * The fields must therefore be set before the load.
 */
#include "app/start/StartFailure.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Database.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(StartFailure);

std::unique_ptr<Engine> StartFailure::Tell(const EngineOptions& options, const std::exception& failure) {
    auto engine = std::make_unique<Engine>(options);
    Log::Error("The game cannot start: {}", failure.what());
    // Null for any other kind of exception, which then counts as not being a full disk.
    const auto* database = dynamic_cast<const DatabaseError*>(&failure);
    _diskFull = database && database->reason == DatabaseError::Reason::Full;
    // Marked, so that a path reads from the left in a language that reads from the right.
    _what = "\u200E" + (_diskFull ? options.dataFolder.string() : std::string(failure.what())) + "\u200E";
    Scenes::Load("Scenes/StartFailure.xml");
    return engine;
}

void StartFailure::OnCreate() {
    ClaimSingleton(ins);
}

// _what is the data folder when the disk is full, otherwise the text of the exception.
void StartFailure::OnStart() {
    if (_diskFull) {
        _text->SetTranslated(
            "There is no space left on the disk for your saved progress, in {0}. Free some space, "
            "then start the game again: your progress is kept as it was.",
            _what);
    } else {
        _text->SetTranslated("The game could not open its saved progress: {0}", _what);
    }
}

void StartFailure::Quit() {
    Engine::Current().Quit();
}

} // namespace rz
