package tansyfold;

import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Runs the case named by the first argument, on the resource tree named by the second. */
public final class BridgeTest {
    private static String resources;
    private static String save;

    private BridgeTest() {}

    public static void main(String[] arguments) throws Exception {
        File folder = Files.createTempDirectory("tansyfold").toFile();
        resources = arguments[1];
        save = new File(folder, "save").getPath();
        try {
            switch (arguments[0]) {
                case "StartsAndStops" -> startsAndStops();
                case "CallsOut" -> callsOut();
                case "CallsBack" -> callsBack();
                default -> throw new IllegalArgumentException(arguments[0]);
            }
        } finally {
            Game.stop();
            for (File file : folder.listFiles()) file.delete();
            folder.delete();
        }
    }

    /** The library as it is shipped. */
    private static void startsAndStops() {
        System.loadLibrary("tansyfold");
        ADSplashActivity.onSplashClose();
        expect(false, Game.runFrame());
        expect("the game's resources are not in /没有", refusalOf(() -> Game.start("/没有", save, "", 400, 300)));

        for (int run = 0; run < 2; ++run) {
            Bridge.calls.clear();
            start();
            expect(true, Bridge.calls.contains("getBannerHeight"));
            expect("the game is already running", refusalOf(BridgeTest::start));
            ADRewardVideoManager.onRewardVideoSuccess();
            for (int frame = 0; frame < 3; ++frame) expect(true, Game.runFrame());
            Game.stop();
        }
    }

    private static void callsOut() {
        System.loadLibrary("tansyfold-probe");
        start();
        Bridge.calls.clear();

        List<String> outcomes = new ArrayList<>();
        for (int number = 0; number < 21; ++number) {
            String reply = Probe.call(number);
            outcomes.add(reply == null ? "skipped" : String.join("+", Bridge.calls) + reply);
            Bridge.calls.clear();
        }
        expect(List.of("showBanner", "hideBanner", "getBannerHeight50", "getBannerWidth", "showRewardVideo",
                       "showInterstitial", "showSplash", "skipped", "onCommon", "skipped", "getLanguage9",
                       "onYinSiZhengCe", "onYinSiZhengCeErTong", "onExit", "onApp link", "onAllInit",
                       "showAuthority", "ShowZfcmJiSuan", "getSDPictures" + Bridge.PICTURE, "savePrintScreen",
                       "sendEmailPrintScreen"),
               outcomes);

        Probe.openAwkwardLinks();
        expect(List.of("onApp https://a.test/菜谱?é=🍓", "onApp cut\ufffd"), Bridge.calls);
        expect("15x65", Probe.read("bannerSize"));
    }

    private static void callsBack() throws InterruptedException {
        System.loadLibrary("tansyfold-probe");
        start();
        Probe.enterLogo();
        Probe.skip(120);
        expect(true, Bridge.calls.contains("showSplash"));
        expectChange(ADSplashActivity::onSplashClose, "scene", "1", "2");

        expectChange(ADRewardVideoManager::onRewardVideoSuccess, "videoReady", "false", "true");
        Probe.watchVideo();
        expectChange(ADRewardVideoManager::onRewardVideoClose, "videoWaiting", "true", "false");
        expectChange(ADRewardVideoManager::onRewardVideoSuccess, "videoReady", "false", "true");
        Probe.watchVideo();
        expectChange(ADRewardVideoManager::onRewardVideoCloseComplete, "rewards", "0", "1");

        expectChange(ADInterstialManager::onInterstitialCloseComplete, "interstitialReady", "false", "false");
        expectChange(ADInterstialManager::onInterstitialSuccess, "interstitialReady", "false", "true");
        expectChange(ADBannerManager::onBannerSuccess, "bannerReady", "false", "true");
        expectChange(ADBannerManager::onBannerClose, "bannerClosed", "false", "true");
        expectChange(() -> APPListManager.setAppList(null), "apps", "", "");
        expectChange(() -> APPListManager.setAppList("a.b,,菜.🍓,"), "apps", "", "a.b|菜.🍓");
    }

    private static void start() {
        Game.start(resources, save, "", 400, 300);
    }

    /** Makes the report on another thread, as an ad network would. The game must wait for its next frame. */
    private static void expectChange(Runnable report, String what, String before, String after)
            throws InterruptedException {
        Thread reporter = new Thread(report);
        reporter.setUncaughtExceptionHandler((thread, error) -> {
            error.printStackTrace();
            Runtime.getRuntime().halt(1);
        });
        reporter.start();
        reporter.join();
        expect(before, Probe.read(what));
        Probe.skip(180);
        expect(after, Probe.read(what));
    }

    private static String refusalOf(Runnable attempt) {
        try {
            attempt.run();
            return null;
        } catch (IllegalStateException refusal) {
            return refusal.getMessage();
        }
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) throw new AssertionError("expected " + expected + ", got " + actual);
    }
}
