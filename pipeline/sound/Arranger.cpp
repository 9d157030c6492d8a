/*
 * Renders a tree of sound elements into one MP3. Control starts in toMp3() and goes through
 * layer(), which has make() build the element; for groups make() calls mix(), which comes back to
 * layer() for each child, so nesting is plain recursion. The finished layers are shared through
 * layers_, keyed by their XML. Helpers below layer() may throw a Mistake without a place, because
 * layer() catches it and reports it at the element.
 */
#include "sound/Arranger.h"

#include <fmt/core.h>

#include <algorithm>

#include "sound/Mastering.h"
#include "sound/Voice.h"
#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

using namespace mastering;

// A new kind needs an entry here and a branch in make(), which otherwise treats it as a group.
const std::map<std::string_view, std::string_view> kAttributes = {
    {"sound", "path level loop effects"},
    {"group", "at gain effects"},
    {"synth", "at gain effects wave"},
    {"tune", "at gain effects instrument tempo meter"},
    {"voice", "at gain effects length pitch volume f1 f2 f3 breath roughness"},
};

void checkNames(pugi::xml_node element) {
    const auto known = kAttributes.find(element.name());
    if (known == kAttributes.end()) throw Mistake(fmt::format("<{}> is no part of a sound", element.name()));
    allowOnly(known->second, element);
}

}  // namespace

// The cached layer is copied, since the steps below change it in place. Loudness comes last
// because folding and fading alter the peaks it is measured from.
std::string Arranger::toMp3(pugi::xml_node sound) {
    Samples samples = layer(sound);
    if (const double loop = number(sound, "loop", "0"); loop > 0) {
        foldIntoLoop(samples, toSampleCount(loop));
    } else {
        finishEnds(samples);
    }
    setLoudness(samples, number(sound, "level", "0"), studio_);
    return studio_.toMp3(samples);
}

Samples Arranger::mix(pugi::xml_node group) {
    Samples sum;
    for (const pugi::xml_node element : group) {
        const Samples& samples = layer(element);
        const double at = number(element, "at", "0");
        if (at < 0) source_.fail(element, "a layer cannot start before the sound");
        const size_t start = toSampleCount(at);
        const float gain = fromDecibels(number(element, "gain", "0"));
        // The sum only grows: a layer of 44100 samples at 0.5 s starts at 22050 and makes it at
        // least 66150 long.
        sum.resize(std::max(sum.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) sum[start + i] += gain * samples[i];
    }
    return sum;
}

// Two elements that differ only in "at" and "gain" get the same key and are made once; mix()
// applies both to the shared result.
const Samples& Arranger::layer(pugi::xml_node element) {
    pugi::xml_document scratch;
    pugi::xml_node unplaced = scratch.append_copy(element);
    unplaced.remove_attribute("at");
    unplaced.remove_attribute("gain");
    const std::string key = toXml(unplaced);
    if (const auto made = layers_.find(key); made != layers_.end()) return made->second;
    try {
        checkNames(element);
        Samples samples = make(element);
        normalize(samples);
        // Stored only once it is finished, so a failure leaves no entry. The reference stays good
        // while other layers are added, as a std::map does not move its values.
        return layers_[key] = std::move(samples);
    } catch (const Mistake& mistake) {
        source_.fail(element, mistake.what());
    }
}

Samples Arranger::make(pugi::xml_node element) {
    const std::string_view kind = element.name();
    const std::string effects = element.attribute("effects").value();
    if (kind == "synth") return studio_.synthesize(source_.required(element, "wave"), effects);
    // "sound" and "group" both end in mix(); checkNames() has already turned unknown names away.
    Samples dry = kind == "tune"    ? studio_.perform(toAbc(element))
                  : kind == "voice" ? sing(element)
                                    : mix(element);
    // Overlapping layers can add up to more than 1, so the effects get a known peak to work from.
    // An empty group stops here as silent.
    normalize(dry);
    return studio_.process(dry, effects);
}

Samples Arranger::sing(pugi::xml_node element) const {
    const Voice voice{
        .length = number(element, "length", ""),
        .pitch = numbers(element, "pitch", ""),
        .volume = numbers(element, "volume", "0 1 1 1 0"),
        .formants = {numbers(element, "f1", ""), numbers(element, "f2", ""), numbers(element, "f3", "3000")},
        .breath = number(element, "breath", "0"),
        .roughness = number(element, "roughness", "0")};
    if (voice.length <= 0) throw Mistake("a voice needs a length above 0");
    return voice.sing();
}

std::string Arranger::toAbc(pugi::xml_node tune) const {
    const std::string instrument = source_.required(tune, "instrument");
    std::string abc = fmt::format("X:1\nT:Tune\nM:{}\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n",
                                  tune.attribute("meter").as_string("none"), number(tune, "tempo", "120"),
                                  instrument == "drums" ? "channel 10" : "program " + instrument);
    for (const pugi::xml_node piece : tune) {
        for (const std::string& line : text::split(piece.value(), "\n")) abc += line + "\n";
    }
    // With L:1/8 this is a rest of four quarter notes, 2 s at the default tempo of 120.
    return abc + "z8\n";  // lets the last note ring out
}

std::vector<double> Arranger::numbers(pugi::xml_node element, const char* attribute,
                                      const char* otherwise) const {
    std::vector<double> values;
    for (const std::string& word : text::split(element.attribute(attribute).as_string(otherwise))) {
        const auto value = text::toNumber(word);
        if (!value) source_.fail(element, fmt::format("'{}' in '{}' is not a number", word, attribute));
        values.push_back(*value);
    }
    // An empty default thus marks an attribute as required, and number() can rely on a first value
    // being there.
    if (values.empty()) source_.fail(element, fmt::format("<{}> needs '{}'", element.name(), attribute));
    return values;
}

}  // namespace tansyfold
