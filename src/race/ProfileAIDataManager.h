#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "race/ProfileData.h"

// The rivals' display names, drawn from a comma-separated list ("UserData/profileData":
// ignored, full name, photo, id). Each level draws one line per rival; a line is never drawn
// twice in a run, and the rivals show the first two drawn, so their names hold for the run.
class ProfileAIDataManager : public engine::Component {
public:
    static constexpr const char* kResourcePath = "UserData/profileData";
    // Names shown when the list has fewer than two usable lines.
    static constexpr const char* kFallbackNames[] = {"Alex", "Sam"};

    static inline engine::Ref<ProfileAIDataManager> instance;

    std::vector<ProfileData> _profileData;
    // Line indices drawn so far, in drawing order.
    std::vector<int> displayValue;
    std::vector<int> profileImageIndex;

    // Reads the list; lines with fewer than four fields are skipped.
    void ReadCSVFile();
    void InitAIData() { ReadCSVFile(); }
    // Draws a line not drawn yet; once every line is drawn, draws nothing.
    void GetRandomValue();
    int GetRandomValueCount() const { return static_cast<int>(displayValue.size()); }
    void ResetRandomValue() { displayValue.clear(); }
    void SetProfileIndex(int index) { profileImageIndex.push_back(index); }
    int GetProfileIndexCount() const { return static_cast<int>(profileImageIndex.size()); }
    void RestProfileIndexCount() { profileImageIndex.clear(); }
    // The full name of line `index`.
    std::string LoadName(int index) const;
    // The first word of the name drawn i-th.
    std::string LoadNameByLoop(int i) const;
    std::string LoadIDByLoop(int i) const;

    // Parses the list's text (exposed for tests).
    static std::vector<ProfileData> Parse(std::string_view text);

protected:
    void Awake() override;
    void Start() override;

private:
    const ProfileData* Drawn(int i) const;
};
