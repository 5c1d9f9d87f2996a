/*
 * Turns requests to leave the game into links or share texts for the platform, and deals random
 * numbers from two pools. Apart from AskGameReview, the actions first pass NetworkOrPopup, which
 * lets them go on or ends them there. Links then go out through Open and texts through Share,
 * neither of which checks the network itself. The two number pools share the code of Fill and Draw
 * but no state: Fill writes a pool, and Draw uses up a separate bag copied from it.
 */
#include "managers/store/StoreScript.h"

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/text/UrlEscape.h"
#include "managers/store/NativeSharing.h"

namespace {

// Form escaping, then every space ("+") as "%20"; a "+" of the text itself is "%2B" by then.
std::string MailEscape(const std::string& text) {
    std::string escaped = engine::UrlEscape::Form(text);
    std::string out;
    // Each "+" grows by two characters, so the 16 spare ones cover eight spaces before the string
    // may have to grow.
    out.reserve(escaped.size() + 16);
    for (const char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

// The range is half-open: min 2 and max 5 give 2, 3, 4, and min >= max leaves the pool empty. Only
// the pool changes; the bag takes the new numbers when Draw next finds it empty.
void Fill(std::vector<int>& pool, int min, int max) {
    pool.clear();
    for (int i = min; i < max; ++i) pool.push_back(i);
}

// From a pool of 1, 2, 3 the first three draws give each number once; the fourth finds the bag
// empty, copies the pool again and may repeat the third draw's number.
int Draw(const std::vector<int>& pool, std::vector<int>& bag, const char* name) {
    if (bag.empty()) bag = pool;
    // Still empty after the copy means the pool has nothing; returning here keeps the index below
    // off an empty bag.
    if (bag.empty()) {
        engine::Debug::LogError(std::string("StoreScript: ") + name +
                                " has an empty pool; fill it first (answering 0)");
        return 0;
    }
    const int index = engine::Random::Range(0, static_cast<int>(bag.size()));
    const int value = bag[static_cast<std::size_t>(index)];
    bag.erase(bag.begin() + index);
    return value;
}

}  // namespace

void StoreScript::Start() { engine().platform().device().KeepScreenAwake(true); }

bool StoreScript::CheckInternetConnection(engine::Platform& platform) {
    return platform.network().reachability() != engine::NetworkReachability::NotReachable;
}

bool StoreScript::NetworkOrPopup() {
    if (CheckInternetConnection(engine().platform())) return true;
    // The binding is tested because calling an empty std::function throws; the caller's action
    // ends either way.
    if (popupScreen)
        popupScreen(Constants::APP_NAME, Constants::NO_INTERNET_CONNECTION, true);
    else
        engine::Debug::LogError("StoreScript: no popup screen bound for the no-network message");
    return false;
}

void StoreScript::Open(const std::string& url) { engine().platform().urls().OpenUrl(url); }

void StoreScript::Share(const std::string& text) {
    NativeSharing::ShareText(engine().platform(), text,
                             Constants::APP_NAME + Constants::MAIL_SUBJECT, "Share on");
}

void StoreScript::SocialSharing() {
    if (!NetworkOrPopup()) return;
    engine::Debug::Log("Share Message");
    Share(Constants::SHARING_MESSAGE + "\n" + Constants::APPLICATION_URL_ANDROID);
}

void StoreScript::SocialSharing(const std::string& scoreShareMessage) {
    if (!NetworkOrPopup()) return;
    Share(scoreShareMessage + "\n" + Constants::APPLICATION_URL_ANDROID);
    engine::Debug::Log("Share Score");
}

void StoreScript::AskGameReview() { Open(Constants::APPLICATION_URL_ANDROID); }

void StoreScript::ReviewGame() {
    if (NetworkOrPopup()) Open(Constants::APPLICATION_URL_ANDROID);
}

void StoreScript::PrivacyPolicy() {
    if (NetworkOrPopup()) Open(Constants::PRIVACY_POLICY);
}

std::string StoreScript::SupportMailLink(const std::string& version, const std::string& deviceType,
                                         const std::string& model) {
    // Subject and body are escaped before joining, so an "&" in a model name cannot be read as the
    // link's own separator.
    const std::string subject = MailEscape(Constants::APP_NAME + Constants::MAIL_SUBJECT);
    const std::string body = MailEscape("Hi,\n\nApp Version: " + version +
                                        "\nDevice Type: " + deviceType + ", " + model);
    return "mailto:" + Constants::SUPPORT_MAIL + "?subject=" + subject + "&body=" + body;
}

void StoreScript::Support() {
    if (!NetworkOrPopup()) return;
    engine::Debug::Log("Open Support");
    engine::Device& device = engine().platform().device();
    Open(SupportMailLink(device.applicationVersion(),
                         std::string(engine::DeviceTypeName(device.type())), device.model()));
}

void StoreScript::Help() {
    if (NetworkOrPopup()) Open(Constants::HELP_URL);
}

void StoreScript::SocialMediaPage(const std::string& url) {
    if (NetworkOrPopup()) Open(url);
}

void StoreScript::OpenUrlPage(const std::string& url) {
    if (NetworkOrPopup()) Open(url);
}

void StoreScript::FillRandom(int min, int max) { Fill(RandomValList, min, max); }

int StoreScript::GetRandom() { return Draw(RandomValList, tempValList, "GetRandom"); }

void StoreScript::FillRandomColor(int min, int max) { Fill(RandomValListColor, min, max); }

int StoreScript::GetRandomColor() {
    return Draw(RandomValListColor, tempValListColor, "GetRandomColor");
}
