#pragma once

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "platform/core/Text.h"

namespace rz {

inline void ReadSize(const std::string& size, EngineOptions& options) {
    const auto sides = Text::Split(size, 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? Text::ToNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < 240 || pixels > 8192) throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

// The options that the game and playtest share.
inline void AddGameArguments(CLI::App& program, GameOptions& options, std::string_view defaultFolder) {
    program
        .add_option("--data-dir", options.engine.dataFolder, fmt::format("Where progress is kept [{}]", defaultFolder))
        ->type_name("DIR");
    CLI::Option* server =
        program.add_option("--server", options.server, "Play on this server, not the built-in one")->type_name("URL");
    program.add_option("--trust", options.trust, "That server's certificate")
        ->option_text("PEM")
        ->check(CLI::ExistingFile)
        ->needs(server);
    program
        .add_option_function<std::string>(
            "--size", [&options](const std::string& size) { ReadSize(size, options.engine); },
            "Of the window [1280x720]")
        ->type_name("WxH");
}

} // namespace rz
