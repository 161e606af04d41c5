#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "engine/base/log.h"
#include "playtest/checker.h"
#include "playtest/commands.h"
#include "playtest/progress.h"
#include "playtest/report.h"

namespace {

bool ReportFindings(const Json& stage, const std::vector<Finding>& findings) {
    Report({{"stage", stage}, {"ok", findings.empty()}, {"findings", findings}});
    return findings.empty();
}

bool Check(const Json& label, const std::function<StageFile()>& load, int seeds) {
    try {
        return ReportFindings(label, CheckStage(load(), seeds));
    } catch (const DataError& error) {
        return ReportFindings(label, {error.what()});
    }
}

bool CheckNumber(int number, int seeds) {
    return Check(
        number, [number] { return LoadStage(number); }, seeds);
}

/// A process runs one engine at a time, so each stage gets a process.
bool CheckInParallel(const std::vector<int>& numbers, int seeds, size_t jobs) {
    std::map<pid_t, int> running;
    bool allWell = true;
    for (size_t started = 0, done = 0; done < numbers.size();) {
        if (started < numbers.size() && running.size() < jobs) {
            const pid_t worker = fork();
            if (worker < 0) throw std::runtime_error("cannot start another process");
            if (worker == 0) std::exit(CheckNumber(numbers[started], seeds) ? 0 : 1);
            running[worker] = numbers[started++];
            continue;
        }
        int status = 0;
        const int number = running.extract(wait(&status)).mapped();
        if (WIFSIGNALED(status))
            ReportFindings(number, {fmt::format("the game crashed with signal {}", WTERMSIG(status))});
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
    return numbers.size() == 1 ? CheckNumber(numbers.front(), seeds) : CheckInParallel(numbers, seeds, jobs);
}
