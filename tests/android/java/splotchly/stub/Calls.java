package splotchly.stub;

import java.util.ArrayList;
import java.util.List;

/** Every call a stub receives, in order, for the test to read back. */
public final class Calls {
    private static final List<String> log = new ArrayList<>();
    private static int nextId = 1;

    private Calls() {}

    public static synchronized void add(String call) { log.add(call); }

    /** The calls so far, then forgets them. */
    public static synchronized String[] take() {
        String[] all = log.toArray(new String[0]);
        log.clear();
        return all;
    }

    public static synchronized int newId() { return nextId++; }

    public static synchronized void reset() {
        log.clear();
        nextId = 1;
        android.provider.MediaStore.Images.Media.failInsert = false;
        android.os.Vibrator.present = true;
        com.splotchly.platform.Analytics.ready = false;
        android.app.Activity.noActivity = false;
        android.net.ConnectivityManager.transport = android.net.NetworkCapabilities.TRANSPORT_WIFI;
    }
}
