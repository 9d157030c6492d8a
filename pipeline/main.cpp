/*
 * Reads the command line and runs one of four jobs: baking a source, assembling the tree,
 * previewing sheets or cutting out a picture. The options of all four land in one struct, which
 * the parser fills before the chosen job reads it. Jobs report failure by throwing, and main()
 * turns that into a message and a failing exit code; assembling also returns a list of mistakes,
 * which are all printed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "art/ContactSheet.h"
#include "art/Export.h"
#include "art/Painter.h"
#include "art/Sheet.h"
#include "bakers/Bakers.h"
#include "source/Files.h"
#include "source/SourceError.h"
#include "source/Text.h"
#include "tree/Assemble.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;

// Input and output are shared between the subcommands, as only one runs at a time.
struct Options {
    // Found from the running program through Linux's /proc: for /x/bin/tool this is /x/assets. The
    // --assets option replaces it.
    fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    fs::path cache;
    fs::path input;
    fs::path output;
    std::vector<std::string> previewFiles;
    std::string only;
    double zoom = 0;
    std::string picture;
    int width = 0;
};

int bakeSource(const Options& options) {
    Batch batch(options.output, options.cache);
    bake(options.input, options.assets, batch);
    return EXIT_SUCCESS;
}

int assembleTree(const Options& options) {
    const std::vector<std::string> folders = text::split(files::read(options.input), "\n");
    const std::vector<std::string> mistakes = assemble({folders.begin(), folders.end()}, options.output);
    for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int preview(const Options& options) {
    const std::vector<std::string>& names = options.previewFiles;
    // The parser demands at least two names, so back() exists and a sheet comes before it.
    if (!names.back().ends_with(".png")) throw Mistake("the last file must be the PNG to write");
    ContactSheet page;
    for (const std::string& file : std::span(names).first(names.size() - 1)) {
        const Sheet sheet(file, options.assets / "art");
        const std::vector<Drawing> pictures = sheet.pictures();
        // A sheet without pictures is treated as a library, and its definitions are shown instead.
        for (const Drawing& drawing : pictures.empty() ? sheet.definitions() : pictures) {
            // An empty filter is found at position 0 of every path, so without --only all are
            // drawn.
            if (drawing.path.find(options.only) == std::string::npos) continue;
            try {
                page.add(drawing.path, paint(drawing));
            } catch (const Mistake& mistake) {
                // A picture that cannot be painted ends the preview with its place in the sheet. A
                // library's definition is left out instead, and the others are still shown.
                if (!pictures.empty()) sheet.source().fail(drawing.element, mistake.what());
            }
        }
    }
    files::write(names.back(), page.draw(options.zoom).toPng());
    return EXIT_SUCCESS;
}

// Looks for the picture by its exact path and stops at the first match. It must have a box, or
// toSvgFile() throws for either format.
int cut(const Options& options) {
    const Sheet sheet(options.input, options.assets / "art");
    for (const Drawing& drawing : sheet.pictures()) {
        if (drawing.path != options.picture) continue;
        const std::string svg = toSvgFile(drawing);
        // Any extension but ".svg" is written as PNG.
        if (options.output.extension() == ".svg") {
            files::write(options.output, svg);
        } else {
            if (options.width <= 0) throw Mistake("a PNG needs its --width");
            // Painted from the exported text and not by paint(), so the PNG shows the same page as
            // the SVG file would.
            files::write(options.output, paintSvgFile(svg, options.width).toPng());
        }
        return EXIT_SUCCESS;
    }
    throw Mistake(options.input.string() + " has no picture " + options.picture);
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Turns the sources in assets/ into the game's resource tree.");
    // Exactly one subcommand must be given, so run() can end with preview as the case that is
    // left.
    app.require_subcommand(1);
    app.add_option("--assets", options.assets, "The folder of all sources");

    CLI::App& source = *app.add_subcommand("source", "Bake one source into a batch folder");
    source.add_option("--cache", options.cache, "Where pictures and sounds are kept for reuse")->required();
    source.add_option("file", options.input)->required();
    source.add_option("batch", options.output)->required();

    CLI::App& tree = *app.add_subcommand("assemble", "Put batches together as the resource tree");
    tree.add_option("list", options.input, "A file that names one batch folder a line")->required();
    tree.add_option("tree", options.output)->required();

    CLI::App& look = *app.add_subcommand("preview", "Draw the pictures of sheets side by side");
    look.add_option("files", options.previewFiles, "SHEET... OUT.png")->required()->expected(2, -1);
    look.add_option("--only", options.only, "Only pictures whose path contains this");
    look.add_option("--zoom", options.zoom, "Pixels to the unit");

    CLI::App& piece = *app.add_subcommand("cut", "Write one picture as a file of its own, for the desktop");
    piece.add_option("sheet", options.input)->required();
    piece.add_option("picture", options.picture, "Its path in the tree")->required();
    piece.add_option("file", options.output, "OUT.svg, or OUT.png")->required();
    piece.add_option("--width", options.width, "The PNG's width in pixels");

    // On bad arguments or a call for help this macro returns from run() with the parser's exit
    // code.
    CLI11_PARSE(app, argc, argv);
    // A subcommand converts to true if it was named on the command line.
    if (piece) return cut(options);
    return source ? bakeSource(options) : tree ? assembleTree(options) : preview(options);
}

}  // namespace
}  // namespace tansyfold

int main(int argc, char** argv) {
    // Also covers the default of the assets folder, whose lookup can throw while the options are
    // being made.
    try {
        return tansyfold::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
