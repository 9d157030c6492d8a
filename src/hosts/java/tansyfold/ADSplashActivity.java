package tansyfold;

/** The splash, for whose end the logo screen waits. */
public final class ADSplashActivity {
    private ADSplashActivity() {}

    /** The answer to {@code showSplash}, even when nothing was shown. */
    public static native void onSplashClose();
}
