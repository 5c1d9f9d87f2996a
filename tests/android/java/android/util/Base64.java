package android.util;

import splotchly.stub.Calls;

public class Base64 {
    public static byte[] decode(String text, int flags) {
        byte[] bytes = java.util.Base64.getDecoder().decode(text);
        Calls.add("Base64.decode(" + text.length() + " chars, " + flags + ") -> " + bytes.length + " bytes");
        return bytes;
    }
}
