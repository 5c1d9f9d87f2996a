package android.view;

import splotchly.stub.Calls;

public class Window {
    private final View decor = new View();

    public View getDecorView() { return decor; }

    public void addFlags(int flags) { Calls.add("Window.addFlags(" + flags + ")"); }

    public void clearFlags(int flags) { Calls.add("Window.clearFlags(" + flags + ")"); }
}
