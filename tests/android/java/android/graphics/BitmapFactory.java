package android.graphics;

import splotchly.stub.Calls;

public class BitmapFactory {
    /** Reads the size from a PNG header; anything else is not a picture (null). */
    public static Bitmap decodeByteArray(byte[] data, int offset, int length) {
        boolean png = length >= 24 && (data[offset + 1] == 'P' && data[offset + 2] == 'N' && data[offset + 3] == 'G');
        Bitmap bitmap = null;
        if (png) {
            java.nio.ByteBuffer b = java.nio.ByteBuffer.wrap(data, offset, length);
            bitmap = new Bitmap(b.getInt(offset + 16), b.getInt(offset + 20));
        }
        Calls.add("BitmapFactory.decodeByteArray(" + offset + ", " + length + ") -> " + bitmap);
        return bitmap;
    }
}
