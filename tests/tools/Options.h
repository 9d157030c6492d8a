#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Geometry.h"

namespace tansyfold {

/// Gives a tool the option `--size WxH`.
inline void addWindowOption(CLI::App& app, Size& window) {
    const auto parse = [&window](const std::string& text) {
        int width = 0, height = 0;
        char extra = 0;
        const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
        if (!read || width < 1 || height < 1)
            throw CLI::ValidationError("--size", "expected WxH, like 1210x680");
        window = {static_cast<float>(width), static_cast<float>(height)};
    };
    app.add_option_function<std::string>("--size", parse, "The window in points")->type_name("WxH");
}

/// Gives the code to exit with when the options are bad or ask only for help.
inline std::optional<int> parseOptions(CLI::App& app, int argc, char** argv) try {
    app.parse(argc, argv);
    return std::nullopt;
} catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
}

}  // namespace tansyfold
