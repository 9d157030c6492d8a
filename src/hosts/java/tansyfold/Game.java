package tansyfold;

/**
 * The game, for a Java program that has loaded the library {@code tansyfold}.
 *
 * <p>The program supplies a class {@code tansyfold.Bridge} with the static methods that the game calls (see
 * game/services/Host.h); any that it leaves out are skipped. It reports back through the other classes of this
 * package, from any thread, and the game acts on a report in its next frame. A report made while the game is
 * not running is dropped.
 *
 * <p>The three methods here must all be called on one thread, and never from inside a method of the bridge.
 */
public final class Game {
    private Game() {}

    /**
     * Opens the window and launches the game.
     *
     * @param resources the folder of the resource tree
     * @param save the file of the saved game
     * @param server the address of the maker's server, or empty for none
     * @throws IllegalStateException with the reason, when the game cannot start
     */
    public static native void start(String resources, String save, String server, int width, int height);

    /** Waits until a frame is due and runs it. False once the window has been closed. */
    public static native boolean runFrame();

    /** Saves, and closes the window. */
    public static native void stop();
}
