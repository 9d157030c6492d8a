#pragma once

#include <map>

#include "sound/Studio.h"
#include "source/Source.h"

namespace tansyfold {

/// Turns the <sound> elements of a source into finished sound.
class Arranger {
public:
    explicit Arranger(const Source& source) : source_(source) {}

    std::string toMp3(pugi::xml_node sound);

private:
    Samples mix(pugi::xml_node group);
    /// A layer with its effects and a peak of 1, wherever and however loud it is placed.
    const Samples& layer(pugi::xml_node element);
    Samples make(pugi::xml_node element);
    Samples sing(pugi::xml_node element) const;
    std::string toAbc(pugi::xml_node tune) const;

    std::vector<double> numbers(pugi::xml_node element, const char* attribute, const char* otherwise) const;
    double number(pugi::xml_node element, const char* attribute, const char* otherwise) const {
        return numbers(element, attribute, otherwise).front();
    }

    const Source& source_;
    Studio studio_;
    std::map<std::string, Samples> layers_;  // a crackle is hundreds of the same few grains
};

}  // namespace tansyfold
