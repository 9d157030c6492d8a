/*
 * Turns a text file of "key = text" lines into a property list with an id and an info for each
 * line, in the order of the file. Blank lines and lines that start with '#' are skipped but still
 * counted, so that messages give the right line number.
 */
#include <set>
#include <sstream>

#include "bakers/Bakers.h"
#include "bakers/PropertyListWriter.h"
#include "source/Files.h"
#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

std::string withBreaks(std::string text) {
    // Each backslash and 'n' become one line break, and the search goes on from there.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void bakeStrings(const Asset& asset, Batch& batch) {
    std::vector<std::map<std::string, std::string>> table;
    std::set<std::string> keys;
    std::istringstream lines(files::readText(asset.file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = text::trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string place = asset.file.string() + ":" + std::to_string(number);
        const size_t equals = line.find('=');
        // The line is trimmed, so an empty key always puts the sign at 0. Only the first sign
        // divides: "sum = a = b" has the text "a = b".
        if (equals == 0 || equals == std::string::npos) throw SourceError(place, "a line is \"key = text\"");
        const std::string key = text::trimmed(line.substr(0, equals));
        if (!keys.insert(key).second) throw SourceError(place, "'" + key + "' is given twice");
        table.push_back({{"id", key}, {"info", withBreaks(text::trimmed(line.substr(equals + 1)))}});
    }
    // A file en.txt becomes language/language_en.xml.
    const std::string path = "language/language_" + asset.file.stem().string() + ".xml";
    batch.add({path, asset.file.string() + ":1"}, toPropertyList(table));
}

}  // namespace tansyfold
