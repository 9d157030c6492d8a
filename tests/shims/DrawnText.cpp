// Loaded before a program, this notes each string that the program draws with Xlib, and then draws it. A
// message box keeps its words to itself; a test reads them here, one a line, in the file that
// TANSYFOLD_DRAWN_TEXT names.

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

namespace {

/// Set while Xlib draws a string of ours, which it may do a piece at a time.
thread_local bool drawing = false;

void note(const char* text, int length) {
    const char* file = drawing ? nullptr : std::getenv("TANSYFOLD_DRAWN_TEXT");
    std::FILE* notes = file ? std::fopen(file, "a") : nullptr;
    if (!notes) return;
    std::fprintf(notes, "%.*s\n", length, text);
    std::fclose(notes);
}

/// Xlib's own function of this name.
template <typename Function>
Function xlib(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Only the text is read, so Xlib's types are passed on as what they are underneath.
extern "C" {

__attribute__((visibility("default"))) void Xutf8DrawString(void* display, unsigned long drawable,
                                                            void* fonts, void* context, int x, int y,
                                                            const char* text, int length) {
    note(text, length);
    static const auto draw =
        xlib<void (*)(void*, unsigned long, void*, void*, int, int, const char*, int)>("Xutf8DrawString");
    drawing = true;
    draw(display, drawable, fonts, context, x, y, text, length);
    drawing = false;
}

__attribute__((visibility("default"))) int XDrawString(void* display, unsigned long drawable, void* context,
                                                       int x, int y, const char* text, int length) {
    note(text, length);
    static const auto draw =
        xlib<int (*)(void*, unsigned long, void*, int, int, const char*, int)>("XDrawString");
    return draw(display, drawable, context, x, y, text, length);
}
}
