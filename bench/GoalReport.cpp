/*
 * Collects benchmark results as they are reported and turns them into a Markdown table of figures
 * against goals. ReportRuns keeps the fastest successful iteration run for each benchmark name,
 * with its counters, and notes failures. PrintGoals then writes the machine, the export files and
 * one row for each measure that Rows can build from the figures at hand. It returns whether the
 * whole report passed. A row without a goal shows a dash and never fails the report.
 */
#include "bench/GoalReport.h"

#include <sys/sysinfo.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <optional>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/Benchmarks.h"

namespace bench {

namespace {

// Decimal megabytes, for the file sizes and rates in the table.
constexpr double kMB = 1e6;
// At most 10 % more time through the script runner than a bare spawn of the same script.
constexpr double kMaxSpawnOverhead = 0.10;
// The shipped script may take at most 1.5 times as long as an empty one through the runner.
constexpr double kMaxShippedPerEmpty = 1.5;
// Peak resident growth of the first load may be at most three times the file's size.
constexpr double kMaxMemoryPerFileByte = 3.0;
// The longest allowed gap between event-loop turns during a load, in milliseconds.
constexpr double kMaxEventLoopGapMs = 50.0;

__attribute__((format(printf, 1, 2))) std::string Formatted(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts text past 511 characters and always ends the buffer with a null.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16];
    // The local date as year-month-day, ten characters and a null, inside the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

std::string CpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        // The text after the colon and the space that follows it, from the first "model name"
        // line.
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    }
    return "unknown CPU";
}

std::string Machine() {
    struct sysinfo info {};
    sysinfo(&info);
    // totalram counts units of mem_unit bytes, so the product is bytes, then turned into binary
    // gigabytes.
    const double memoryGB = static_cast<double>(info.totalram) * info.mem_unit / (1024.0 * 1024 * 1024);
    return Formatted("%s, %u cores, %.0f GiB memory; %s", CpuModel().c_str(), std::thread::hardware_concurrency(),
                     memoryGB, Today().c_str());
}

// Google Benchmark 1.8 replaced `error_occurred`/`error_message` by `skipped`/`skip_message`;
// the run type is a template parameter so that only the members of the library at hand are
// looked at. A run skipped for any reason has no figure to keep.
template <typename BenchmarkRun>
std::optional<std::string> FailureOf(const BenchmarkRun& run) {
    if constexpr (requires { run.error_occurred; }) {
        if (run.error_occurred) return run.error_message;
    } else {
        if (run.skipped) return run.skip_message;
    }
    return std::nullopt;
}

const char* Met(std::optional<bool> met) {
    // A row without a goal gets a dash, neither pass nor fail.
    if (!met) return "—";
    return *met ? "yes" : "**no**";
}

}  // namespace

void GoalReport::ReportRuns(const std::vector<Run>& runs) {
    // Console output goes on as usual; this report only collects alongside it.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only single runs count; aggregates such as the mean of repetitions are left out.
        if (run.run_type != Run::RT_Iteration) continue;
        if (const auto failure = FailureOf(run)) {
            failures_.push_back(run.run_name.function_name + ": " + *failure);
            continue;
        }
        // Adjusted real time is per iteration, in the run's unit. Dividing by the unit's
        // multiplier gives seconds, so 250 in milliseconds gives 250 / 1e3 = 0.25 s.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Of several repetitions the fastest counts: on a shared machine every disturbance
        // only adds time, and each side of a comparison is taken alike.
        const auto known = figures_.find(run.run_name.function_name);
        // A slower or equal repetition leaves the kept figure in place.
        if (known != figures_.end() && known->second.seconds <= seconds) continue;
        figures_[run.run_name.function_name] = {.seconds = seconds, .counters = run.counters};
    }
}

bool GoalReport::Has(const char* name) const { return figures_.contains(name); }

const GoalReport::Figures& GoalReport::Of(const char* name) const {
    const auto found = figures_.find(name);
    // A missing figure is an error here, so Rows asks Has before each Of.
    if (found == figures_.end()) throw std::runtime_error(std::string("no result for ") + name);
    return found->second;
}

double GoalReport::Counter(const char* name, const char* counter) const {
    const auto& counters = Of(name).counters;
    const auto found = counters.find(counter);
    if (found == counters.end()) throw std::runtime_error(std::string("no ") + counter + " for " + name);
    return found->second.value;
}

bool GoalReport::PrintGoals(std::ostream& out, const BenchEnvironment& environment) const {
    out << "\nMachine: " << Machine() << "  \n";
    for (const auto& [label, file] : {std::pair{"Export", &environment.Export()}, {"Small export", &environment.SmallExport()}}) {
        out << Formatted("%s: %.1f MB, %llu lines, %llu transactions, Mac OS Roman with CR line ends  \n", label,
                         static_cast<double>(file->bytes) / kMB, static_cast<unsigned long long>(file->lines),
                         static_cast<unsigned long long>(file->transactions));
    }
    out << "\n| Measure | Figure | Goal | Met |\n|---|---|---|---|\n";
    // Any failed run fails the whole report, even when every row meets its goal.
    bool all = failures_.empty();
    for (const Row& row : Rows(environment)) {
        // A row without a goal counts as met.
        all = all && row.met.value_or(true);
        out << "| " << row.measure << " | " << row.figure << " | " << row.goal << " | " << Met(row.met) << " |\n";
    }
    for (const std::string& failure : failures_) out << "\nFailed: " << failure << "\n";
    return all;
}

std::vector<GoalReport::Row> GoalReport::Rows(const BenchEnvironment& environment) const {
    const ExportFile& file = environment.Export();
    const double fileMB = static_cast<double>(file.bytes) / kMB;
    // Milliseconds and rate over the whole export: a 40 MB file in 0.5 s gives "500 ms, 80 MB/s".
    const auto speed = [&](double seconds) { return Formatted("%.0f ms, %.0f MB/s", seconds * 1e3, fileMB / seconds); };
    std::vector<Row> rows;
    if (Has(names::kIconv)) {
        rows.push_back({"`iconv -f MACINTOSH -t UTF-8` of the export (a process each time, output to `/dev/null`)",
                        speed(Of(names::kIconv).seconds), "the yardstick of the load", std::nullopt});
    }
    // The warm load is judged against iconv, so this row needs both figures.
    if (Has(names::kIconv) && Has(names::kWarmLoad)) {
        const double warm = Of(names::kWarmLoad).seconds;
        rows.push_back({"Load (`Laden`), warm: fastest of five in one process, heap reused", speed(warm), "≤ iconv",
                        warm <= Of(names::kIconv).seconds});
    }
    if (Has(names::kFirstLoad)) {
        const double bytes = static_cast<double>(file.bytes);
        const double peak = Counter(names::kFirstLoad, counters::kPeakBytes);
        const double heap = Counter(names::kFirstLoad, counters::kHeapBytes);
        rows.push_back({"Load (`Laden`), first: one fresh process, as a user has it",
                        speed(Of(names::kFirstLoad).seconds), "none (information)", std::nullopt});
        rows.push_back({"Peak memory of the first load (peak RSS growth; heap in use beside it)",
                        Formatted("%.0f MB = %.2f × file (heap: %.0f MB = %.2f ×)", peak / kMB, peak / bytes,
                                  heap / kMB, heap / bytes),
                        Formatted("≤ %g × file = %.0f MB", kMaxMemoryPerFileByte, kMaxMemoryPerFileByte * fileMB),
                        peak <= kMaxMemoryPerFileByte * bytes});
    }
    if (Has(names::kShippedRunner) && Has(names::kEmptyRunner)) {
        const double shipped = Of(names::kShippedRunner).seconds, empty = Of(names::kEmptyRunner).seconds;
        rows.push_back({"One booking through the script runner: shipped script (`buchungViaKw7`) against an empty "
                        "one (`ExecuteScript`)",
                        Formatted("%.0f µs against %.0f µs = %.2f ×", shipped * 1e6, empty * 1e6, shipped / empty),
                        Formatted("≤ %g ×", kMaxShippedPerEmpty), shipped <= kMaxShippedPerEmpty * empty});
    }
    for (const auto& [label, runner, bare] : {std::tuple{"shipped", names::kShippedRunner, names::kShippedSpawn},
                                              {"empty", names::kEmptyRunner, names::kEmptySpawn}}) {
        // A pair without both figures gives no row at all.
        if (!Has(runner) || !Has(bare)) continue;
        const double through = Of(runner).seconds, spawned = Of(bare).seconds;
        // Relative extra time: 1.05 ms through the runner against 1.00 ms bare gives +5.0 %,
        // within the +10 % goal.
        const double overhead = through / spawned - 1;
        rows.push_back({Formatted("One booking, %s script: the runner against a bare posix_spawn + wait", label),
                        Formatted("%.0f µs against %.0f µs: %+.1f %%", through * 1e6, spawned * 1e6, overhead * 100),
                        Formatted("≤ %+g %%", kMaxSpawnOverhead * 100), overhead <= kMaxSpawnOverhead});
    }
    if (Has(names::kUserSendShipped) && Has(names::kUserSendEmpty)) {
        const double bookings = static_cast<double>(environment.SmallExport().transactions);
        const double shipped = Of(names::kUserSendShipped).seconds, empty = Of(names::kUserSendEmpty).seconds;
        // The small export's transaction count is divided by the seconds of each whole send to
        // give bookings per second.
        rows.push_back({Formatted("Send as a user has it: %.0f transactions, the script found in a bundle and started "
                                  "per booking; shipped script against an empty one",
                                  bookings),
                        Formatted("%.0f against %.0f bookings/s = %.2f × the time", bookings / shipped,
                                  bookings / empty, shipped / empty),
                        "none (information)", std::nullopt});
    }
    if (Has(names::kWalk)) {
        const double walk = Of(names::kWalk).seconds;
        rows.push_back({"Walk of the send (`buchung_erzeugen`) over the export with a recording runner",
                        Formatted("%.0f ms, %.2f M lines/s", walk * 1e3, static_cast<double>(file.lines) / walk / 1e6),
                        "none (information: a user never waits for it)", std::nullopt});
    }
    if (Has(names::kResponsiveness)) {
        const double gap = Counter(names::kResponsiveness, counters::kLongestGapMs);
        rows.push_back({"Longest gap between event-loop turns during the load (offscreen UI)",
                        Formatted("%.1f ms (%.0f turns in a load of %.2f s)", gap,
                                  Counter(names::kResponsiveness, counters::kTurns),
                                  Counter(names::kResponsiveness, counters::kLoadSeconds)),
                        Formatted("≤ %g ms", kMaxEventLoopGapMs), gap <= kMaxEventLoopGapMs});
    }
    return rows;
}

}  // namespace bench
