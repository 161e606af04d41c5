/*
 * Checks one stage file or a set of numbered stages and reports a result for each, returning true
 * only if no check has a finding. CheckStages picks the way: a file is checked straight away,
 * while numbers first pass through LookAlikes, whose warnings are then handed to each stage's
 * check. A single number is checked in this process, several in forked workers. Each worker
 * reports its own stage and passes only pass or fail back through its exit code.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "core/common_define.h"
#include "engine/base/log.h"
#include "playtest/checker.h"
#include "playtest/commands.h"
#include "playtest/progress.h"
#include "playtest/report.h"

namespace {

/// What a stage may want to change, but which does not fail it.
using Warnings = std::map<int, std::vector<std::string>>;

bool ReportFindings(const Json& stage, const std::vector<Finding>& findings,
                    const std::vector<std::string>& warnings = {}) {
    Json result{{"stage", stage}, {"ok", findings.empty()}, {"findings", findings}};
    if (!warnings.empty()) result["warnings"] = warnings;
    Report(result);
    return findings.empty();
}

// Loading happens inside the try, so a stage whose data cannot be read yields a failed result with
// the error as its one finding, and its warnings are dropped.
bool Check(const Json& label, const std::function<StageFile()>& load, int seeds,
           const std::vector<std::string>& warnings = {}) {
    try {
        return ReportFindings(label, CheckStage(load(), seeds), warnings);
    } catch (const DataError& error) {
        return ReportFindings(label, {error.what()});
    }
}

bool CheckNumber(int number, int seeds, const Warnings& warnings) {
    const auto found = warnings.find(number);
    return Check(
        number, [number] { return LoadStage(number); }, seeds,
        found == warnings.end() ? std::vector<std::string>() : found->second);
}

/// Neighbouring positions in the play order that look alike: the same setting in the same variant.
Warnings LookAlikes(const std::vector<int>& numbers) {
    // Gone when this function returns, before a check starts a game in this process or a worker is
    // forked.
    const Engine engine;
    // Only the stages checked and their neighbours are read: a whole stage costs milliseconds to parse.
    const std::vector<int>& order = CommonDefine::GetListStage();
    // Counts from 1. A number missing from the order gets one past its size: in an order of 5, 9,
    // 7, stage 9 is at 2 and stage 4 at 4, which isNear rejects as above 3.
    const auto positionOf = [&](int number) { return std::ranges::find(order, number) - order.begin() + 1; };
    const auto isNear = [&](int number) {
        return positionOf(number) <= std::ssize(order) && std::ranges::any_of(numbers, [&](int checked) {
                   return std::abs(positionOf(checked) - positionOf(number)) <= 1;
               });
    };
    std::map<int, StageFile> byPosition;
    for (const int number : StageFile::AllNumbers()) {
        if (!isNear(number)) continue;
        try {
            StageFile stage = StageFile::Load(number);
            if (stage.position && !stage.setting.empty()) byPosition.emplace(*stage.position, std::move(stage));
        } catch (const DataError&) {
            // The check of that stage reports it.
        }
    }
    Warnings warnings;
    for (const auto& [position, stage] : byPosition) {
        // Neighbours were loaded only to be compared with, and get no warning themselves.
        if (std::ranges::find(numbers, stage.number) == numbers.end()) continue;
        for (const int neighbour : {position - 1, position + 1}) {
            const auto other = byPosition.find(neighbour);
            if (other == byPosition.end() || other->second.setting != stage.setting ||
                other->second.variant != stage.variant)
                continue;
            warnings[stage.number].push_back(fmt::format(
                "{}: position {} has the setting {} in variant {}, as position {} (stage {}) has", stage.settingWhere,
                position, stage.setting, stage.variant, neighbour, other->second.number));
        }
    }
    return warnings;
}

/// A process runs one engine at a time, so each stage gets a process.
bool CheckInParallel(const std::vector<int>& numbers, int seeds, size_t jobs, const Warnings& warnings) {
    std::map<pid_t, int> running;
    bool allWell = true;
    for (size_t started = 0, done = 0; done < numbers.size();) {
        // Fills the free slots before waiting: with five stages and two jobs, two workers start,
        // then each one that ends makes room for the next.
        if (started < numbers.size() && running.size() < jobs) {
            const pid_t worker = fork();
            if (worker < 0) throw std::runtime_error("cannot start another process");
            // The worker must exit here, or it would go on with the loop and fork workers of its
            // own.
            if (worker == 0) std::exit(CheckNumber(numbers[started], seeds, warnings) ? 0 : 1);
            running[worker] = numbers[started++];
            continue;
        }
        int status = 0;
        const int number = running.extract(wait(&status)).mapped();
        // A worker killed by a signal did not live to report, so the parent does it.
        if (WIFSIGNALED(status))
            ReportFindings(number, {fmt::format("the game crashed with signal {}", WTERMSIG(status))});
        // Zero only for a normal exit with code 0, so findings and crashes both count as failure.
        allWell &= status == 0;
        ShowProgress(++done, numbers.size());
    }
    return allWell;
}

}  // namespace

bool CheckStages(std::vector<int> numbers, const std::string& file, int seeds, int jobs) {
    // Errors come out as findings, once each.
    Log::PrintFrom(Log::Level::Silent);
    if (!file.empty())
        return Check(
            file, [&] { return StageFile::LoadFromDisk(file); }, seeds);
    if (numbers.empty()) numbers = AllStageNumbers();
    const Warnings warnings = LookAlikes(numbers);
    return numbers.size() == 1 ? CheckNumber(numbers.front(), seeds, warnings)
                               : CheckInParallel(numbers, seeds, jobs, warnings);
}
