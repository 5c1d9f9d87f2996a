/*
 * Turns comma-separated text into profiles and hands out random, non-repeating picks from them as
 * rival names and ids. Start loads the profiles, GetRandomValue appends a fresh index to
 * displayValue, and the ByLoop getters go from a draw number through that index to the profile. A
 * number with no draw yet gives a fallback name or an empty string.
 */
#include "race/ProfileAIDataManager.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // The last piece passes npos as its length, which takes the rest of the text. Empty pieces
        // are kept, so "a,,b" gives three and later fields hold their positions.
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

void ProfileAIDataManager::Awake() {
    if (!instance) instance = *this;
}

void ProfileAIDataManager::Start() { ReadCSVFile(); }

std::vector<ProfileData> ProfileAIDataManager::Parse(std::string_view text) {
    std::vector<ProfileData> profiles;
    for (std::string_view line : Split(text, '\n')) {
        // With Windows line ends the carriage return would otherwise stay on the line's last
        // field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = Split(line, ',');
        if (fields.size() < 4) continue;
        profiles.push_back(
            {std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
    }
    return profiles;
}

void ProfileAIDataManager::ReadCSVFile() {
    // Appends, so indices already in displayValue keep pointing at the same profiles.
    for (ProfileData& profile : Parse(engine::Resources::LoadText(kResourcePath)))
        _profileData.push_back(std::move(profile));
}

void ProfileAIDataManager::GetRandomValue() {
    const int count = static_cast<int>(_profileData.size());
    // Every line drawn: the first two entries keep naming the rivals.
    if (static_cast<int>(displayValue.size()) >= count) return;
    int value = engine::Random::Range(0, count);
    // The size check above leaves at least one index undrawn, so the redrawing can end.
    while (std::find(displayValue.begin(), displayValue.end(), value) != displayValue.end())
        value = engine::Random::Range(0, count);
    displayValue.push_back(value);
}

const ProfileData* ProfileAIDataManager::Drawn(int i) const {
    if (i < 0 || i >= static_cast<int>(displayValue.size())) return nullptr;
    return &_profileData[static_cast<std::size_t>(displayValue[static_cast<std::size_t>(i)])];
}

std::string ProfileAIDataManager::LoadName(int index) const {
    if (index < 0 || index >= static_cast<int>(_profileData.size())) return {};
    return _profileData[static_cast<std::size_t>(index)].profileName;
}

std::string ProfileAIDataManager::LoadNameByLoop(int i) const {
    const ProfileData* profile = Drawn(i);
    if (profile == nullptr) return i >= 0 && i < 2 ? kFallbackNames[i] : std::string();
    const std::string& name = profile->profileName;
    // Without a space find gives npos, and substr then keeps the whole name.
    return name.substr(0, name.find(' '));
}

std::string ProfileAIDataManager::LoadIDByLoop(int i) const {
    const ProfileData* profile = Drawn(i);
    return profile != nullptr ? profile->profileId : std::string();
}
