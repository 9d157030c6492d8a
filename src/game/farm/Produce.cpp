/*
 * Holds one fixed table of crops and one of animals, and answers lookups by kind. Both overloads
 * go through lookUp(), which returns a copy, so callers cannot alter the tables. The copied names
 * point at string literals and stay valid.
 */
#include "game/farm/Produce.h"

#include <array>

namespace tansyfold {
namespace {

using Crop = NONGCHANG_TYPE;
using Animal = MUCHANG_TYPE;

constexpr auto kCrops = std::to_array<Produce<Crop>>({
    {Crop::kPotato, "tudou", Ingredient::kPotato, 30},
    {Crop::kCucumber, "huanggua", Ingredient::kCucumber, 30},
    {Crop::kCarrot, "huluobo", Ingredient::kCarrot, 30},
    {Crop::kLettuce, "shengcai", Ingredient::kLettuce, 60},
    {Crop::kOnion, "yangcong", Ingredient::kOnion, 50},
    {Crop::kBroccoli, "xilanhua", Ingredient::kBroccoli, 140},
    {Crop::kApple, "pingguo", Ingredient::kApple, 80},
    {Crop::kOrange, "chengzi", Ingredient::kOrange, 80},
    {Crop::kStrawberry, "caomei", Ingredient::kStrawberry, 100},
    {Crop::kGrape, "putao", Ingredient::kGrape, 100},
});

// Animals fill the two voice columns, which the crop rows leave at their defaults.
constexpr auto kAnimals = std::to_array<Produce<Animal>>({
    {Animal::kCattle, "niu", Ingredient::kBeef, 250, "QX/MC/niu.mp3", 10},
    {Animal::kDairyCow, "nainiu", Ingredient::kMilk, 150, "QX/MC/niu.mp3", 10},
    {Animal::kPig, "zhu", Ingredient::kPork, 200, "QX/MC/zhu.mp3", 10},
    {Animal::kChicken, "ji", Ingredient::kChicken, 80, "QX/MC/ji.mp3", 10},
    {Animal::kHen, "muji", Ingredient::kEgg, 50, "QX/MC/ji.mp3", 10},
    {Animal::kShrimp, "xia", Ingredient::kShrimp, 100, "QX/MC/yuxia.mp3", 7},
    {Animal::kFish, "yu", Ingredient::kFish, 200, "QX/MC/yuxia.mp3", 7},
});

template <class Table, class Kind>
Produce<Kind> lookUp(const Table& table, Kind kind, Kind standIn) {
    if (const auto* known = findRecord(table, kind)) return *known;
    // Working on a copy means only this result loses its price: animal 9 comes back as the
    // chicken, with its yield and voice, at 0 instead of 80. kNone has no row and takes the same
    // path.
    Produce<Kind> unknown = recordOrLast(table, standIn);
    unknown.price = 0;
    return unknown;
}

}  // namespace

Produce<Crop> produceOf(Crop crop) {
    return lookUp(kCrops, crop, Crop::kPotato);
}

Produce<Animal> produceOf(Animal animal) {
    return lookUp(kAnimals, animal, Animal::kChicken);
}

}  // namespace tansyfold
