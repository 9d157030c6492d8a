package tansyfold;

/** What became of the banner. */
public final class ADBannerManager {
    private ADBannerManager() {}

    /** A banner has loaded. */
    public static native void onBannerSuccess();

    /** The player closed it. */
    public static native void onBannerClose();
}
