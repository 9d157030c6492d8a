package tansyfold;

import java.util.ArrayList;
import java.util.List;

/** A host that writes down each call. It lacks onMore, and its showCommon throws. */
public final class Bridge {
    static final String PICTURE = "/图片/🍓.png";
    static final List<String> calls = new ArrayList<>();

    private Bridge() {}

    private static String note(String call, String reply) {
        calls.add(call);
        return reply;
    }

    public static void showBanner() { calls.add("showBanner"); }
    public static void hideBanner() { calls.add("hideBanner"); }
    public static String getBannerHeight() { return note("getBannerHeight", "50"); }
    public static String getBannerWidth() { return note("getBannerWidth", null); }
    public static void showRewardVideo() { calls.add("showRewardVideo"); }
    public static void showInterstitial() { calls.add("showInterstitial"); }
    public static void showSplash() { calls.add("showSplash"); }
    public static void showCommon() { throw new UnsupportedOperationException("thrown on purpose"); }
    public static void onCommon() { calls.add("onCommon"); }
    public static String getLanguage() { return note("getLanguage", "9"); }
    public static void onYinSiZhengCe() { calls.add("onYinSiZhengCe"); }
    public static void onYinSiZhengCeErTong() { calls.add("onYinSiZhengCeErTong"); }
    public static void onExit() { calls.add("onExit"); }
    public static void onApp(String link) { calls.add("onApp " + link); }
    public static void onAllInit() { calls.add("onAllInit"); }
    public static void showAuthority() { calls.add("showAuthority"); }
    public static void ShowZfcmJiSuan() { calls.add("ShowZfcmJiSuan"); }
    public static String getSDPictures() { return note("getSDPictures", PICTURE); }
    public static void savePrintScreen() { calls.add("savePrintScreen"); }
    public static void sendEmailPrintScreen() { calls.add("sendEmailPrintScreen"); }
}
