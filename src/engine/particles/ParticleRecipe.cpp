/*
 * Turns a dictionary of strings into a recipe by looking up each key in one table of setters. A
 * setter pairs a member with the parser for its text, so a new key needs a member and a table row.
 * An absent key leaves the member's default.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

using Recipe = ParticleRecipe;
using Text = std::string_view;

// With member and parser as template arguments, all instances share one plain signature and fit in
// `kKeys`. The cast cuts a fraction off for whole-number members: a `burst` of 2.9 becomes 2.
template <auto field, auto parse>
void set(Recipe& recipe, Text value) {
    recipe.*field = static_cast<std::remove_reference_t<decltype(recipe.*field)>>(parse(value));
}

std::vector<std::string> parseWords(Text text) {
    const std::vector<Text> words = split(text);
    // Copies the words, because the views reach into text that the recipe does not own.
    return {words.begin(), words.end()};
}

std::vector<Color> parseColors(Text text) {
    std::vector<Color> colors;
    for (const Text word : split(text)) colors.push_back(parseColor(word));
    return colors;
}

const std::map<Text, void (*)(Recipe&, Text)> kKeys{
    {"pictures", set<&Recipe::pictures, parseWords>},  {"colors", set<&Recipe::colors, parseColors>},
    {"burst", set<&Recipe::burst, parseNumber>},       {"rate", set<&Recipe::rate, parseNumber>},
    {"duration", set<&Recipe::duration, parseNumber>}, {"warm-up", set<&Recipe::warmUp, parseNumber>},
    {"life", set<&Recipe::life, parsePair>},           {"area", set<&Recipe::area, parseSize>},
    {"radius", set<&Recipe::radius, parsePair>},       {"heading", set<&Recipe::heading, parsePair>},
    {"speed", set<&Recipe::speed, parsePair>},         {"gravity", set<&Recipe::gravity, parsePair>},
    {"drag", set<&Recipe::drag, parseNumber>},         {"sway", set<&Recipe::sway, parseNumber>},
    {"size", set<&Recipe::size, parsePair>},           {"growth", set<&Recipe::growth, parseNumber>},
    {"rotation", set<&Recipe::rotation, parsePair>},   {"spin", set<&Recipe::spin, parsePair>},
    {"opacity", set<&Recipe::opacity, parseNumber>},   {"fade-in", set<&Recipe::fadeIn, parseNumber>},
    {"fade-out", set<&Recipe::fadeOut, parseNumber>},  {"follow", set<&Recipe::follow, parseBool>},
    {"additive", set<&Recipe::additive, parseBool>},
};

}  // namespace

ParticleRecipe parseParticleRecipe(const Dictionary& entries) {
    Recipe recipe;
    for (const auto& [key, value] : entries) {
        const auto known = kKeys.find(key);
        if (known == kKeys.end()) throw ParseError("particles have no \"" + key + '"');
        known->second(recipe, value);
    }
    // `pictures` starts empty, so its key is required; `colors` starts with white. `Particles`
    // picks from both by index, so neither may be empty.
    if (recipe.pictures.empty() || recipe.colors.empty())
        throw ParseError("particles need pictures and colors");
    return recipe;
}

}  // namespace tansyfold
