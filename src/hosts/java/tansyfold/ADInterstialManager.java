package tansyfold;

/** What became of an advert between two screens. */
public final class ADInterstialManager {
    private ADInterstialManager() {}

    /** One is ready to be shown. */
    public static native void onInterstitialSuccess();

    /** It was closed. */
    public static native void onInterstitialCloseComplete();
}
