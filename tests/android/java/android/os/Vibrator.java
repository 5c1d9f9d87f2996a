package android.os;

import splotchly.stub.Calls;

public class Vibrator {
    public static boolean present = true;

    public boolean hasVibrator() {
        Calls.add("Vibrator.hasVibrator() -> " + present);
        return present;
    }

    public void vibrate(VibrationEffect effect) { Calls.add("Vibrator.vibrate(" + effect + ")"); }
}
