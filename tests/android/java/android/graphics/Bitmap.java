package android.graphics;

import splotchly.stub.Calls;

public class Bitmap {
    public enum CompressFormat { JPEG, PNG, WEBP }

    private final int width;
    private final int height;

    Bitmap(int width, int height) {
        this.width = width;
        this.height = height;
    }

    public boolean compress(CompressFormat format, int quality, java.io.OutputStream stream) {
        Calls.add(this + ".compress(" + format + ", " + quality + ", " + stream.getClass().getName() + ")");
        return true;
    }

    @Override public String toString() { return "Bitmap(" + width + "x" + height + ")"; }
}
