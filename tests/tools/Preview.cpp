#include <iostream>

#include "engine/particles/Particles.h"
#include "engine/resources/Files.h"
#include "game/shell/ReaderManager.h"
#include "player/Rig.h"
#include "tools/Options.h"

using namespace tansyfold;

namespace {

/// A file with a size of its own is fitted to the window; the others are drawn around its centre.
void show(const std::string& name) {
    const std::size_t colon = name.find(':');
    const std::string file = name.substr(0, colon);
    if (file.ends_with(".plist"))
        return stage().root().add<Particles>(file).setPosition(stage().windowSize().centre());

    const std::string clip = colon == std::string::npos ? "" : name.substr(colon + 1);
    stage().root().addChild(
        ReaderManager::getActionNodeFromStudio(file, kFitted, ReaderManager::kOnce, clip));
}

}  // namespace

int main(int argc, char** argv) try {
    Outset outset;
    std::string output;
    std::vector<std::string> files;
    double seconds = 0;
    CLI::App app("Draws scene files and particle files, one over the other, without the game.");
    app.add_option("output", output, "The PNG file to write")->required();
    app.add_option("files", files, "Resource names; FILE:CLIP plays one clip")->required();
    app.add_option("--at", seconds, "Seconds into the timelines");
    addWindowOption(app, outset.window);
    if (const std::optional<int> code = parseOptions(app, argc, argv)) return *code;

    // What is missing is drawn as nothing, so a picture without it would pass for the scene as it is.
    int errors = 0;
    Rig::onUnexpectedError = [&errors](const std::string& error) {
        std::cerr << error << '\n';
        ++errors;
    };
    Rig rig(outset);
    for (const char* folder : {"common", "particle"}) stage().files().addSearchPath(folder);
    for (const std::string& file : files) show(file);
    rig.wait(seconds);
    if (errors > 0) {
        std::cerr << "tansyfold-preview: nothing written to " << output << '\n';
        return 1;
    }
    rig.shot(output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tansyfold-preview: " << error.what() << '\n';
    return 1;
}
