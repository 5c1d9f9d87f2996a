package android.net;

import splotchly.stub.Calls;

public class Uri implements android.os.Parcelable {
    private final String text;

    private Uri(String text) { this.text = text; }

    public static Uri parse(String text) {
        if (text == null) throw new NullPointerException("uriString");
        Calls.add("Uri.parse(" + text + ")");
        return new Uri(text);
    }

    @Override public String toString() { return "Uri(" + text + ")"; }
}
