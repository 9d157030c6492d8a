#pragma once

#include <string>
#include <vector>

#include "art/Bitmap.h"

namespace tansyfold {

/// Pictures side by side on one page, each with its name, its box and a cross on its origin.
class ContactSheet {
public:
    void add(const std::string& name, Bitmap picture);

    /// `zoom` is in pixels to the unit; 0 picks one that suits the number of pictures.
    Bitmap draw(double zoom) const;

private:
    struct Entry {
        std::string name;
        Bitmap picture;
    };

    std::vector<Entry> entries_;
};

}  // namespace tansyfold
