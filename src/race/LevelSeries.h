#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "race/RaceTally.h"

class LevelController;
class LevelHub;

// A run of a given number of levels played back to back: it watches the hub's level in
// play, reports each one in one line when it is decided, and after the last one — once the
// result screen has been left for the next level, or after finishGraceSeconds — reports a
// summary and calls `finished`. A level still undecided after levelCapSeconds is stopped
// with no winner ("none"), and counts as not won. The lines:
//   level 3 winner=Player seconds=61.25 player_ticks=48 rival_ticks=71 knockdowns=2 rival_best=1.52
//   summary levels=20 wins=13 losses=7 seconds_median=63.10 knockdowns=31 level_now=14
// (the summary ends in " unfinished=N" when N levels were stopped).
class LevelSeries : public engine::Component {
public:
    engine::Ref<LevelHub> hub;
    int levels = 1;
    // How long the last result screen may stay up before the run ends anyway.
    float finishGraceSeconds = 10;
    // Game seconds after which a level in play is stopped unfinished; 0 for no limit.
    float levelCapSeconds = 0;
    // Receives every line, without its line feed.
    std::function<void(std::string_view line)> report;
    // Called once, after the summary.
    std::function<void()> finished;

    // Decided levels so far, in order.
    const std::vector<RaceTally>& results() const { return results_; }
    bool done() const { return done_; }

    // "Player", "AI_0", "AI_1" (or "none").
    static std::string_view WinnerName(int winner);
    static std::string LevelLine(int number, const RaceTally& tally);
    // `levelNow` is the saved level number at the end of the run.
    static std::string SummaryLine(const std::vector<RaceTally>& results, int levelNow);

protected:
    void Update() override;

private:
    void Finish();

    std::vector<RaceTally> results_;
    engine::Ref<LevelController> reported_;
    double lastDecidedAt_ = 0;
    bool done_ = false;
};
