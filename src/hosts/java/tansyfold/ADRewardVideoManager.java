package tansyfold;

/** What became of a reward video. */
public final class ADRewardVideoManager {
    private ADRewardVideoManager() {}

    /** The video was closed early: no reward. */
    public static native void onRewardVideoClose();

    /** The video was watched to its end. */
    public static native void onRewardVideoCloseComplete();

    /** A video is ready to be shown. */
    public static native void onRewardVideoSuccess();
}
