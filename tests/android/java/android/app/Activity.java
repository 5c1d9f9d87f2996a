package android.app;

import android.content.Intent;
import splotchly.stub.Calls;

/** The game's running activity as the backends see it. */
public class Activity extends android.content.Context {
    /** When set, no app handles the next started intent. */
    public static boolean noActivity = false;
    private final android.content.ContentResolver resolver = new android.content.ContentResolver();
    private final android.view.Window window = new android.view.Window();
    private final android.os.Vibrator vibrator = new android.os.Vibrator();
    private final AlarmManager alarms = new AlarmManager();
    private final NotificationManager notifications = new NotificationManager();
    private final android.net.ConnectivityManager connectivity = new android.net.ConnectivityManager();

    public void startActivity(Intent intent) {
        Calls.add("Activity.startActivity(" + intent + ")");
        if (noActivity) {
            noActivity = false;
            throw new android.content.ActivityNotFoundException("No Activity found to handle " + intent);
        }
    }

    public android.content.ContentResolver getContentResolver() {
        Calls.add("Activity.getContentResolver()");
        return resolver;
    }

    public android.view.Window getWindow() { return window; }

    @Override public Object getSystemService(String name) {
        switch (name) {
            case "vibrator": return vibrator;
            case "alarm": return alarms;
            case "notification": return notifications;
            case "connectivity": return connectivity;
            default: return null;
        }
    }

    @Override public String toString() { return "Activity"; }
}
