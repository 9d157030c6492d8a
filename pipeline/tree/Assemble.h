#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tansyfold {

/// Makes `tree` hold exactly what the batches made, and returns the mistakes that only show across sources:
/// a path defined twice, and one that is needed but never defined.
std::vector<std::string> assemble(const std::vector<std::filesystem::path>& batchFolders,
                                  const std::filesystem::path& tree);

}  // namespace tansyfold
