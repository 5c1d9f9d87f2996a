package android.os;

public final class SystemClock {
    private SystemClock() {}

    /** Fixed, so the recorded alarm time is exact. */
    public static long elapsedRealtime() { return 5000L; }
}
