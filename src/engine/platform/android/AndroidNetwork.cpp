/*
 * Classifies the phone's current connection by asking Android's connectivity service for the
 * active network and its transports. Each step needs the object from the one before, and a failure
 * or a null anywhere along the chain ends in NotReachable. Nothing is cached, so every call
 * reflects the moment it is made.
 */
#include "engine/platform/android/AndroidNetwork.h"

namespace engine::android {
namespace {

// android.net.NetworkCapabilities transports.
constexpr jint kCellular = 0;
constexpr jint kWifi = 1;
constexpr jint kEthernet = 3;

}  // namespace

AndroidNetwork::AndroidNetwork(std::shared_ptr<Jni> jni) : jni_(std::move(jni)) {}

NetworkReachability AndroidNetwork::reachability() {
    constexpr auto kNone = NetworkReachability::NotReachable;
    JNIEnv* env = jni_->env();
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getSystemService = env->GetMethodID(
        activityClass.as<jclass>(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
    // The temporary Java string lives until the end of the full expression, which covers the call
    // that uses it.
    LocalRef manager(env, env->CallObjectMethod(jni_->activity(), getSystemService,
                                                jni_->String("connectivity").get()));
    if (jni_->Failed("finding the connectivity service") || !manager) return kNone;
    LocalRef managerClass = jni_->Class("android/net/ConnectivityManager");
    LocalRef capsClass = jni_->Class("android/net/NetworkCapabilities");
    if (!managerClass || !capsClass) return kNone;
    const jmethodID getActive =
        env->GetMethodID(managerClass.as<jclass>(), "getActiveNetwork", "()Landroid/net/Network;");
    LocalRef network(env, env->CallObjectMethod(manager.get(), getActive));
    // A null network is the normal answer when the phone has no default connection, not an error.
    if (jni_->Failed("asking for the active network") || !network) return kNone;
    const jmethodID getCaps =
        env->GetMethodID(managerClass.as<jclass>(), "getNetworkCapabilities",
                         "(Landroid/net/Network;)Landroid/net/NetworkCapabilities;");
    LocalRef caps(env, env->CallObjectMethod(manager.get(), getCaps, network.get()));
    // Capabilities can be null even after a network was found, as the connection may go away
    // between the two calls.
    if (jni_->Failed("reading the network's capabilities") || !caps) return kNone;
    const jmethodID has = env->GetMethodID(capsClass.as<jclass>(), "hasTransport", "(I)Z");
    // An exception while asking counts as "does not have this transport", so the caller moves on
    // to its next test.
    auto hasTransport = [&](jint transport) {
        const bool yes = env->CallBooleanMethod(caps.get(), has, transport);
        return !jni_->Failed("reading the network's transport") && yes;
    };
    // The order matters because a network may report several transports, as a VPN can: one with
    // both Wi-Fi and cellular counts as local. A network with none of the three, such as Bluetooth
    // alone, falls through to NotReachable.
    if (hasTransport(kWifi) || hasTransport(kEthernet))
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (hasTransport(kCellular)) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return kNone;
}

}  // namespace engine::android
