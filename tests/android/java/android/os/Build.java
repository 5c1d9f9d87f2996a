package android.os;

public class Build {
    public static String MODEL = "Pixel 7 \"Pro\" & Co #1?";
}
