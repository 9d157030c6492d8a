/*
 * Carries out one line of text as a command. `drive` splits it into words, finds the name in one
 * of two tables and checks the number of words before calling anything. Instructions act on the
 * game and answer with an empty object, while questions take no words and answer with what they
 * found. A `std::runtime_error` on the way becomes an object with an `error` member, so a bad
 * command does not end the session.
 */
#include "tools/Driver.h"

#include "engine/core/Parse.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/cooking/StepView.h"
#include "game/progress/food/CaiManager.h"
#include "tools/Json.h"

namespace tansyfold {
namespace {

using Words = std::vector<std::string_view>;

int wholeNumber(std::string_view word, int least, int most) {
    const float number = parseNumber(word);
    // Both limits are allowed. They are tested before the cast, so a number too large for an `int`
    // is refused without being converted. 2.5 becomes 2 in the cast, differs from itself and is
    // refused too.
    if (number < least || number > most || number != static_cast<int>(number)) {
        throw PlayError("expected a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most));
    }
    return static_cast<int>(number);
}

Vec2 point(const Words& words) {
    return {parseNumber(words[0]), parseNumber(words[1])};
}

void wait(Player& player, const Words& words) {
    const float seconds = parseNumber(words[0]);
    if (seconds < 0) throw PlayError("time does not run backwards");
    player.wait(seconds);
}

void switchScene(Player&, const Words& words) {
    const int last = static_cast<int>(CURRENTSCENE::kFruitJuice);
    ScreenManager::getInstance().changeScene(static_cast<CURRENTSCENE>(wholeNumber(words[0], 1, last)));
}

void cook(Player&, const Words& words) {
    const auto dish = static_cast<Dish>(wholeNumber(words[0], 1, 11));
    CaiManager::getInstance().setZhiZuoCai(dish);
    // Dishes 1 to 7 have scenes 8 to 14 to themselves, and dishes 8 to 11 share scene 15. The
    // scene alone therefore does not tell which dish is meant, so the dish is set first.
    ScreenManager::getInstance().changeScene(static_cast<CURRENTSCENE>(std::min(idOf(dish), 8) + 7));
}

// Describes a node and, by recursion, all that is below it, hidden nodes included. `as` gives null
// for a node of another kind, and the member that depends on it is then written as `null`.
std::string describe(Node& node) {
    const Rect box = node.worldBox();
    const Sprite* sprite = node.as<Sprite>();
    const Label* label = node.as<Label>();
    const StepView* stepView = node.as<StepView>();
    std::vector<std::string> children;
    for (Node* child : node.children()) children.push_back(describe(*child));
    return json::object({
        {"class", json::text(className(typeid(node)))},
        {"name", json::text(node.name())},
        {"tag", json::number(node.tag())},
        {"visible", node.visible() ? "true" : "false"},
        {"opacity", json::number(node.opacity())},
        {"box", json::array({json::number(box.x), json::number(box.y), json::number(box.width),
                             json::number(box.height)})},
        {"picture", sprite ? json::text(sprite->pictureFile()) : "null"},
        {"text", label ? json::text(label->text()) : "null"},
        {"step", stepView ? json::number(stepView->getStep()) : "null"},
        {"children", json::array(children)},
    });
}

std::string takeEvents(Player& player) {
    std::vector<std::string> events;
    // The exchange leaves the journal empty, so each event is told once and the next question
    // starts from there.
    for (const auto& [time, kind, what] : std::exchange(player.journal().events, {})) {
        events.push_back(json::object(
            {{"t", json::number(time)}, {"kind", json::text(kind)}, {"what", json::text(what)}}));
    }
    return json::array(events);
}

std::string listSaved(Player& player) {
    json::Members values;
    for (const auto& [key, value] : player.allSaved()) values.emplace_back(key, std::to_string(value));
    return json::object(values);
}

struct Instruction {
    // `drive` insists on exactly this many words, which is why the functions can index theirs
    // without a check.
    std::size_t arguments;
    void (*perform)(Player&, const Words&);
};

const std::map<std::string_view, Instruction> kInstructions{
    {"wait", {1, wait}},
    {"down", {2, [](Player& player, const Words& words) { player.down(point(words)); }}},
    {"move", {2, [](Player& player, const Words& words) { player.move(point(words)); }}},
    {"up", {0, [](Player& player, const Words&) { player.up(); }}},
    {"back", {0, [](Player& player, const Words&) { player.back(); }}},
    {"tap", {1, [](Player& player, const Words& words) { player.tap(words[0]); }}},
    {"scene", {1, switchScene}},
    {"cook", {1, cook}},
    {"shot", {1, [](Player& player, const Words& words) { player.shot(std::string(words[0])); }}},
};

// These take no words, and what they return is the whole answer.
const std::map<std::string_view, std::string (*)(Player&)> kQuestions{
    {"tree", [](Player&) { return describe(stage().root()); }},
    {"events", takeEvents},
    {"saved", listSaved},
};

}  // namespace

std::string drive(Player& player, std::string_view line) try {
    // The words are views into `line`. That lets the file name for `shot` be one view from the
    // start of the first word to the end of the last: `shot my file.png` ends up with the single
    // word `my file.png`.
    Words words = split(line);
    if (words.empty()) throw PlayError("no command");
    const std::string name(words.front());
    words.erase(words.begin());

    // A file's name is the rest of the line, spaces and all.
    if (name == "shot" && !words.empty())
        words = {std::string_view(words.front().begin(), words.back().end())};

    const auto instruction = kInstructions.find(name);
    if (instruction == kInstructions.end() && !kQuestions.contains(name))
        throw PlayError("no such command: " + name);
    const std::size_t arguments = instruction == kInstructions.end() ? 0 : instruction->second.arguments;
    // `shot` without a name has no words to join and is refused here, like any other wrong count.
    if (words.size() != arguments)
        throw PlayError(name + " takes " + std::to_string(arguments) + " argument(s)");

    if (instruction == kInstructions.end()) return kQuestions.at(name)(player);
    instruction->second.perform(player, words);
    return "{}";
} catch (const std::runtime_error& error) {
    // Exceptions of other kinds pass through to the caller.
    return json::object({{"error", json::text(error.what())}});
}

}  // namespace tansyfold
