package com.splotchly.platform;

import splotchly.stub.Calls;

/** Stand-in for the game's analytics bridge, which the real SDKs fill in on a device. */
public final class Analytics {
    public static boolean ready = false;

    private Analytics() {}

    public static void startGameAnalytics() { Calls.add("Analytics.startGameAnalytics()"); }

    public static void initializeAppEvents() { Calls.add("Analytics.initializeAppEvents()"); }

    public static boolean isAppEventsInitialized() { return ready; }

    public static void activateApp() { Calls.add("Analytics.activateApp()"); }

    public static void logAppEvent(String name, double valueToSum, boolean hasValue, String[] keys, String[] values) {
        StringBuilder b = new StringBuilder("Analytics.logAppEvent(" + name + ", " + (hasValue ? String.valueOf(valueToSum) : "none"));
        for (int i = 0; i < keys.length; ++i) b.append(", ").append(keys[i]).append("=").append(values[i]);
        Calls.add(b.append(")").toString());
    }

    public static String apiVersion() { return "bridge 1"; }
}
