package android.net;

public class ConnectivityManager {
    /** The active network's transport for the test to set: -1 none, else a TRANSPORT_ value. */
    public static int transport = NetworkCapabilities.TRANSPORT_WIFI;

    public Network getActiveNetwork() { return transport < 0 ? null : new Network(); }

    public NetworkCapabilities getNetworkCapabilities(Network network) {
        return network == null ? null : new NetworkCapabilities(transport);
    }
}
