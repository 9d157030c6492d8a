/*
 * Runs sox, abc2midi, fluidsynth and lame as child processes that pass their data on through files
 * in one temporary folder. run() starts a program and turns a failure into a Mistake; sox() adds
 * reading the result back as samples. The file names are fixed, so each call overwrites the files
 * of the one before, and calls on one Studio must not overlap.
 */
#include "sound/Studio.h"

#include <glib.h>

#include <cstring>
#include <memory>

#include "source/Files.h"
#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

using GlibText = std::unique_ptr<char, decltype(&g_free)>;

const std::string kRate = std::to_string(kSampleRate);
const std::string kMono = " -r " + kRate + " -c 1 ";

/// sox works in integers, so a sound is turned down while effects work on it.
constexpr int kHeadroomFactor = 32;
// A factor of 1/32 leaves about 30 dB of room above full scale.
const std::string kHeadroom = " vol " + text::fromNumber(1.0 / kHeadroomFactor) + " ";

}  // namespace

Studio::Studio() {
    const GlibText folder(g_dir_make_tmp("tansyfold-sound-XXXXXX", nullptr), g_free);
    if (!folder) throw Mistake("cannot make a scratch folder");
    folder_ = folder.get();
}

Studio::~Studio() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove_all(folder_, ignored);
}

std::string Studio::run(std::vector<std::string> arguments) const {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    // The argument array must end in a null pointer. The pointers lead into the strings of
    // `arguments`, which is why that is taken by value and left alone until the program has ended.
    pointers.push_back(nullptr);

    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    // The scratch folder is the working directory, so the commands can use bare file names. False
    // means the program never started; its own failure shows in `status`.
    if (!g_spawn_sync(folder_.c_str(), pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                      &output, &errors, &status, nullptr)) {
        throw Mistake("cannot run " + arguments.front());
    }
    std::string said =
        text::trimmed(std::string(GlibText(output, g_free).get()) + GlibText(errors, g_free).get());
    if (status != 0) throw Mistake(arguments.front() + " failed: " + said);
    return said;
}

Samples Studio::sox(const std::string& input, const std::string& effects) const {
    // -R makes sox's random numbers repeat and -D turns dither off. The line is split into
    // arguments, so no single argument can hold a space.
    const std::string said = run(text::split("sox -R -D " + input + kMono + "out.f32 " + effects));
    // sox only warns about clipping and still reports success, so its text has to be searched.
    if (said.find("clipped") != std::string::npos) throw Mistake(said);
    const std::string bytes = files::read(folder_ / "out.f32");
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw Mistake("the effects leave no sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void Studio::save(const Samples& samples) const {
    // Raw floats carry no header, so whoever reads this file has to state rate and channels, as
    // kMono does.
    files::write(folder_ / "in.f32",
                 {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

Samples Studio::synthesize(const std::string& wave, const std::string& effects) const {
    // The result stays turned down, unlike that of process(); Arranger::layer() normalizes it
    // afterwards.
    return sox(kMono + "-n", "synth " + wave + kHeadroom + effects);
}

Samples Studio::perform(const std::string& abc) const {
    files::write(folder_ / "tune.abc", abc);
    const std::string said = run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (said.find("Error") != std::string::npos || said.find("Warning") != std::string::npos)
        throw Mistake(said);
    // An empty command file keeps the builder's own settings out.
    run({"fluidsynth", "-niq", "-f", "/dev/null", "-C0", "-R0", "-r", kRate, "-T", "raw", "-O", "float", "-F",
         "tune.f32", SOUND_FONT, "tune.mid"});
    // fluidsynth writes two channels, which "remix -" mixes into one.
    return sox("-r " + kRate + " -c 2 tune.f32", "remix -");
}

Samples Studio::process(const Samples& samples, const std::string& effects) const {
    if (effects.empty()) return samples;
    save(samples);
    Samples processed = sox(kMono + "in.f32", kHeadroom + effects);
    // Undoes the headroom: a sample that the effects raise to 8 travels as 0.25 and comes back as
    // 8.
    for (float& sample : processed) sample *= kHeadroomFactor;
    return processed;
}

std::string Studio::toMp3(const Samples& samples) const {
    save(samples);
    run(text::split("sox -R -D" + kMono + "in.f32 -b 16 in.wav"));
    run(text::split("lame --quiet --noreplaygain -V 2 --resample 44.1 in.wav out.mp3"));
    return files::read(folder_ / "out.mp3");
}

}  // namespace tansyfold
