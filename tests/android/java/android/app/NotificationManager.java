package android.app;

import splotchly.stub.Calls;

public class NotificationManager {
    public void cancelAll() { Calls.add("NotificationManager.cancelAll()"); }
}
