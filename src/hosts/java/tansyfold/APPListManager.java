package tansyfold;

/** The apps on the device, which the game will not promote. */
public final class APPListManager {
    private APPListManager() {}

    /** Takes their package names, joined by commas. Only then does the game ask its server for others. */
    public static native void setAppList(String packages);
}
