package tansyfold;

/** Reaches into the running game. Only the library tansyfold-probe has these methods. */
final class Probe {
    private Probe() {}

    /** Makes the game's call of that number, and gives the reply that the game got; null for none at all. */
    static native String call(int number);

    /** Opens a link with text from beyond ASCII and the basic plane, and then one that is not UTF-8. */
    static native void openAwkwardLinks();

    static native void watchVideo();

    static native void enterLogo();

    /** Runs frames without waiting or drawing. */
    static native void skip(int frames);

    /** One of the values listed in Probe.cpp. */
    static native String read(String what);
}
