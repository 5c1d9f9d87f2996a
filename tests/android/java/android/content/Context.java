package android.content;

/** Stand-in for the platform's context: what the game's backends call. */
public abstract class Context {
    public abstract Object getSystemService(String name);
}
