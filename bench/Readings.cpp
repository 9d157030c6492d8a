#include "Readings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "Meter.h"
#include "support/TempFolder.h"

namespace tansyfold {

void Readings::runProbe(const std::string& program, const std::string& arguments) {
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    // Each run compiles its drawing code from nothing, as the first launch after an install does, so that
    // its figures do not depend on what earlier runs left in the machine's shader cache.
    const TempFolder shaderCache;
    const std::string command = "MESA_SHADER_CACHE_DIR='" + shaderCache.path().string() + "' exec '" +
                                path.string() + "' " + arguments;
    const double started = meter::now();
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + program);

    for (std::array<char, 256> text{}; std::fgets(text.data(), text.size(), output);) {
        std::istringstream line(text.data());
        std::string name;
        Reading reading;
        if (!(line >> name >> reading.value)) continue;
        std::getline(line >> std::ws, reading.place);
        add(name, reading);
        if (name == "shown") add("launch", {reading.value - started});
    }
    if (pclose(output) != 0) throw std::runtime_error(program + ' ' + arguments + " failed");
}

void Readings::add(const std::string& name, const Reading& reading) {
    std::vector<Reading>& all = readings_[name];
    all.insert(std::ranges::upper_bound(all, reading.value, {}, &Reading::value), reading);
}

const Readings::Reading& Readings::median(const std::string& name) const {
    const std::vector<Reading>& all = readings_.at(name);
    return all[all.size() / 2];
}

}  // namespace tansyfold
