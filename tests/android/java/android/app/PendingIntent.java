package android.app;

import splotchly.stub.Calls;

public class PendingIntent {
    private final String text;

    private PendingIntent(String text) { this.text = text; }

    public static PendingIntent getBroadcast(android.content.Context context, int requestCode,
            android.content.Intent intent, int flags) {
        PendingIntent p = new PendingIntent("PendingIntent(" + intent + ")");
        Calls.add("PendingIntent.getBroadcast(" + context + ", " + requestCode + ", " + intent + ", 0x"
                + Integer.toHexString(flags) + ")");
        return p;
    }

    @Override public String toString() { return text; }
}
