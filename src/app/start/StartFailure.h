#pragma once

#include <exception>
#include <memory>

#include "platform/scene/Component.h"

namespace rz {

class Label;
class Engine;
struct EngineOptions;

// The window that tells why the game could not start, such as a disk with no room for the saved progress. It needs
// neither the store nor the bundles.
class StartFailure : public Component {
public:
    static inline Ref<StartFailure> ins;

    // A new engine with the window on it, for the caller to run until the player quits.
    static std::unique_ptr<Engine> Tell(const EngineOptions& options, const std::exception& failure);

    void OnCreate() override;
    void OnStart() override;
    void Quit();

private:
    // Of the last failure told; the window shows it once its scene is loaded.
    static inline bool _diskFull = false;
    static inline std::string _what;

    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(StartFailure, (Component), (Quit), (), (_text))
};

} // namespace rz
