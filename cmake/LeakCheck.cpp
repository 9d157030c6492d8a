// Part of every program of the sanitizer build that uses the platform's libraries.

#pragma GCC visibility push(default)
extern "C" {

/// What other people's libraries allocate once and never free.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Unloads nothing: the tables of a graphics driver that has been unloaded would look like leaks.
int dlclose(void*) {
    return 0;
}
}
#pragma GCC visibility pop
