/*
 * Polls the hub's level in play and turns each decided one into a stored tally and one reported
 * line. The size of results_ gives both the next level number and the point where the run stops
 * recording, while reported_ holds the last level handled, so a level is not recorded again while
 * it stays current. After the last level, Update waits for a new level or the grace time, and
 * Finish then reports the summary before it calls finished.
 */
#include "race/LevelSeries.h"

#include <algorithm>
#include <cstdio>

#include "core/data/Constants.h"
#include "engine/time/Time.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

namespace {

// snprintf stops at the buffer's size, so a very long value is cut short instead of overrunning
// it.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Any other index, such as the -1 that EndLevel takes by default, reads as "none".
std::string_view LevelSeries::WinnerName(int winner) {
    if (winner == Constants::PLAYER_INDEX) return "Player";
    if (winner == Constants::AI_0_INDEX) return "AI_0";
    if (winner == Constants::AI_1_INDEX) return "AI_1";
    return "none";
}

std::string LevelSeries::LevelLine(int number, const RaceTally& tally) {
    return "level " + std::to_string(number) + " winner=" + std::string(WinnerName(tally.winner)) +
           " seconds=" + Fixed(tally.seconds(), 2) +
           " player_ticks=" + std::to_string(tally.playerTicks) +
           " rival_ticks=" + std::to_string(tally.rivalTicks) +
           " knockdowns=" + std::to_string(tally.knockdowns) +
           " rival_best=" + Fixed(tally.rivalBest, 2);
}

std::string LevelSeries::SummaryLine(const std::vector<RaceTally>& results, int levelNow) {
    int wins = 0, knockdowns = 0, unfinished = 0;
    std::vector<double> seconds;
    for (const RaceTally& t : results) {
        if (t.winner == Constants::PLAYER_INDEX) ++wins;
        if (t.unfinished) ++unfinished;
        knockdowns += t.knockdowns;
        seconds.push_back(t.seconds());
    }
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    // An even count averages the two middle values: 50, 60, 70, 90 gives (60 + 70) / 2 = 65. No
    // results give 0.
    const double median =
        n == 0 ? 0 : (n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2);
    return "summary levels=" + std::to_string(n) + " wins=" + std::to_string(wins) +
           " losses=" + std::to_string(static_cast<int>(n) - wins) +
           " seconds_median=" + Fixed(median, 2) + " knockdowns=" + std::to_string(knockdowns) +
           " level_now=" + std::to_string(levelNow) +
           (unfinished > 0 ? " unfinished=" + std::to_string(unfinished) : std::string());
}

void LevelSeries::Update() {
    if (done_ || !hub) return;
    LevelController* level = hub->currentLevelController.Get();
    const int played = static_cast<int>(results_.size());
    if (played >= levels) {
        // The last level is decided: end once its result screen led to the next level.
        if ((level != nullptr && level != reported_.Get()) ||
            time().timeAsDouble - lastDecidedAt_ >= finishGraceSeconds)
            Finish();
        return;
    }
    if (level == nullptr || level == reported_.Get()) return;
    // The decision is read again after the stop, so a level decided by it is recorded in this same
    // update.
    if (!level->tally.decided() && levelCapSeconds > 0 &&
        time().timeAsDouble - level->tally.startSeconds >= levelCapSeconds)
        level->StopUnfinished();
    if (!level->tally.decided()) return;
    reported_ = *level;
    results_.push_back(level->tally);
    lastDecidedAt_ = time().timeAsDouble;
    if (report) report(LevelLine(played + 1, level->tally));
}

void LevelSeries::Finish() {
    // Set before the callbacks run, so later updates return at once.
    done_ = true;
    const int levelNow = hub ? hub->defaultGameData().currentLevelNumber : 0;
    if (report) report(SummaryLine(results_, levelNow));
    if (finished) finished();
}
