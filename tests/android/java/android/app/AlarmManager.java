package android.app;

import splotchly.stub.Calls;

public class AlarmManager {
    public static final int ELAPSED_REALTIME_WAKEUP = 2;

    public void set(int type, long triggerAtMillis, PendingIntent operation) {
        Calls.add("AlarmManager.set(" + type + ", " + triggerAtMillis + ", " + operation + ")");
    }

    public void cancel(PendingIntent operation) { Calls.add("AlarmManager.cancel(" + operation + ")"); }
}
