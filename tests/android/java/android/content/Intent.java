package android.content;

import splotchly.stub.Calls;

public class Intent {
    private final int id = Calls.newId();

    public Intent() { Calls.add("new Intent() -> " + this); }

    public Intent(String action, android.net.Uri uri) {
        Calls.add("new Intent(" + action + ", " + uri + ") -> " + this);
    }

    public Intent(Context context, Class<?> target) {
        Calls.add("new Intent(" + context + ", " + target.getName() + ") -> " + this);
    }

    public Intent setAction(String action) {
        Calls.add(this + ".setAction(" + action + ")");
        return this;
    }

    public Intent setType(String type) {
        Calls.add(this + ".setType(" + type + ")");
        return this;
    }

    public Intent putExtra(String name, String value) {
        Calls.add(this + ".putExtra(" + name + ", \"" + value + "\")");
        return this;
    }

    public Intent putExtra(String name, android.os.Parcelable value) {
        Calls.add(this + ".putExtra(" + name + ", " + value + ")");
        return this;
    }

    public Intent putExtra(String name, int value) {
        Calls.add(this + ".putExtra(" + name + ", " + value + ")");
        return this;
    }

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent();
        Calls.add("Intent.createChooser(" + target + ", " + title + ") -> " + chooser);
        return chooser;
    }

    @Override public String toString() { return "Intent#" + id; }
}
