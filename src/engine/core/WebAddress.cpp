#include "engine/core/WebAddress.h"

#include <strings.h>
#include <algorithm>

namespace tansyfold {

bool isWebAddress(std::string_view text) {
    const auto beginsWith = [text](std::string_view scheme) {
        return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0 &&
               text[scheme.size()] != '/';
    };
    // As signed chars, bytes above 0x7f could count as control characters.
    return (beginsWith("http://") || beginsWith("https://")) &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; });
}

}  // namespace tansyfold
