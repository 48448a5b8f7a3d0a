/*
 * Defines the load, send and script-start benchmarks and registers them with Google Benchmark.
 * Each one reads its files from the shared environment. Some time work in this process, while
 * others start a child process and report the seconds it measured as manual time. Byte and item
 * rates come from Processed, and checks of line or booking counts turn a wrong result into a
 * skipped run instead of a figure.
 */
#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>

#include <exception>

#include "bench/BenchEnvironment.h"
#include "bench/ChildProcess.h"
#include "bench/EventLoopGaps.h"
#include "bench/FirstLoad.h"
#include "bench/RecordingRunner.h"
#include "bench/UserSend.h"
#include "framework/core/ScriptRunner.h"
#include "import/buchungViaKw7.h"
#include "tests/support/VariantArray.h"
#include "windows/Fenster1.h"

namespace bench {

namespace {

std::shared_ptr<class Fenster1> WindowWithChosenExport() {
    auto window = std::make_shared<class Fenster1>();
    window->f = std::make_shared<fw::FolderItem>(fw::String(Environment().Export().path.string()));
    return window;
}

std::int64_t Processed(const benchmark::State& state, std::uint64_t perIteration) {
    // Total work over all iterations, for the rate counters: a 40 MB file over 12 iterations gives
    // 480 MB.
    return static_cast<std::int64_t>(perIteration) * state.iterations();
}

void IconvDecode(benchmark::State& state) {
    const auto& file = Environment().Export();
    for (auto _ : state) {
        // Each iteration decodes the whole file in a new iconv process. A nonzero exit marks the
        // run as failed without leaving the loop.
        if (RunAndWait({"/usr/bin/iconv", "-f", "MACINTOSH", "-t", "UTF-8", file.path.string()}, "/dev/null") != 0) {
            state.SkipWithError("iconv failed");
        }
    }
    state.SetBytesProcessed(Processed(state, file.bytes));
}

void WarmLoad(benchmark::State& state) {
    const auto& file = Environment().Export();
    for (auto _ : state) {
        // Making and destroying the window fall outside the timed part, so only Laden counts.
        state.PauseTiming();
        auto window = WindowWithChosenExport();
        state.ResumeTiming();
        window->Laden();
        state.PauseTiming();
        // The export has one line more than the rows in anz_zeilen; any other difference means
        // lines were lost.
        if (static_cast<std::uint64_t>(window->anz_zeilen) + 1 != file.lines) state.SkipWithError("lines lost");
        window.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(Processed(state, file.bytes));
}

void Walk(benchmark::State& state) {
    const auto& file = Environment().Export();
    auto window = WindowWithChosenExport();
    window->Laden();
    auto runner = std::make_unique<RecordingRunner>();
    // The reference is taken before the runner is moved into the framework, which holds it until
    // the real runner is put back.
    const RecordingRunner& recorded = *runner;
    auto realRunner = fw::SetScriptRunner(std::move(runner));
    // The load ran once above, so each iteration times only the walk, with each booking recorded
    // instead of run as a script.
    for (auto _ : state) window->buchung_erzeugen();
    // Each walk must record one booking per transaction: 3 iterations over 500 transactions must
    // give 1500.
    if (static_cast<std::int64_t>(recorded.Count()) != Processed(state, file.transactions)) state.SkipWithError("bookings lost");
    fw::SetScriptRunner(std::move(realRunner));
    state.SetItemsProcessed(Processed(state, file.lines));
}

const std::vector<std::string> kBooking = {"05.03.2024", "123456", "Girokonto Sparkasse Köln", "Unbekannt",
                                           "Sonstiges", "Hausverwaltung Bäcker & Söhne",
                                           "Miete März\nWohnung Müllerstraße 12", ""};

void BareSpawn(benchmark::State& state, const std::filesystem::path& script) {
    // The script runs with the booking's fields as its arguments and is started and waited for in
    // each iteration, with no runner in between.
    std::vector<std::string> arguments{script.string()};
    arguments.insert(arguments.end(), kBooking.begin(), kBooking.end());
    for (auto _ : state) {
        if (RunAndWait(arguments) != 0) state.SkipWithError("script failed");
    }
}

void ShippedScriptThroughRunner(benchmark::State& state) {
    const auto booking = testsupport::VariantArray(kBooking);
    for (auto _ : state) buchungViaKw7(booking);
}

void ShippedScriptBare(benchmark::State& state) { BareSpawn(state, Environment().ShippedScript()); }

void EmptyScriptThroughRunner(benchmark::State& state) {
    const auto booking = testsupport::VariantArray(kBooking);
    const auto script = std::make_shared<fw::FolderItem>(fw::String(Environment().EmptyScript().string()));
    for (auto _ : state) fw::ExecuteScript(script, booking);
}

void EmptyScriptBare(benchmark::State& state) { BareSpawn(state, Environment().EmptyScript()); }

// Times what a child process reports. A child that fails fails its benchmark alone.
template <class Measure>
void TimedInChild(benchmark::State& state, Measure measure) {
    for (auto _ : state) {
        try {
            state.SetIterationTime(measure());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            // After a failed child the remaining iterations are left out, so a broken child gives
            // one error, not many.
            break;
        }
    }
}

void FirstLoadInFreshProcess(benchmark::State& state) {
    FirstLoad load;
    TimedInChild(state, [&] {
        load = MeasureFirstLoad(Environment().Export().path, Environment().Folder());
        // With a single iteration, the load kept is that of the one child, and its memory growth
        // becomes the counters below.
        return load.seconds;
    });
    state.counters[counters::kPeakBytes] = static_cast<double>(load.peakGrowthBytes);
    state.counters[counters::kHeapBytes] = static_cast<double>(load.heapGrowthBytes);
    state.SetBytesProcessed(Processed(state, Environment().Export().bytes));
}

void SendAsAUser(benchmark::State& state, const std::filesystem::path& bundledProgram) {
    const auto& file = Environment().SmallExport();
    TimedInChild(state, [&] { return MeasureSend(bundledProgram, file.path, Environment().Folder()); });
    state.SetItemsProcessed(Processed(state, file.transactions));
}

void SendShippedScript(benchmark::State& state) { SendAsAUser(state, Environment().ShippedScriptProgram()); }

void SendEmptyScript(benchmark::State& state) { SendAsAUser(state, Environment().EmptyScriptProgram()); }

void Responsiveness(benchmark::State& state) {
    LoadResponsiveness result;
    // Runs in this process; the counters take the last result, which with one iteration is the
    // only one.
    for (auto _ : state) result = MeasureLoadResponsiveness(Environment().Export().path);
    state.counters[counters::kLongestGapMs] = result.longestGapMs;
    state.counters[counters::kTurns] = static_cast<double>(result.turns);
    state.counters[counters::kLoadSeconds] = result.loadSeconds;
}

}  // namespace

void RegisterBenchmarks() {
    constexpr int kRepetitions = 5;
    using benchmark::kMillisecond, benchmark::kMicrosecond;
    using Function = void (*)(benchmark::State&);
    for (const auto& [name, function] : {std::pair<const char*, Function>{names::kIconv, IconvDecode},
                                         {names::kWarmLoad, WarmLoad},
                                         {names::kWalk, Walk}}) {
        // Load, warm load and walk are timed by the wall clock for at least a second per
        // repetition. Of the five repetitions, GoalReport keeps the fastest.
        benchmark::RegisterBenchmark(name, function)->Unit(kMillisecond)->UseRealTime()->MinTime(1)->Repetitions(kRepetitions);
    }
    // The child's own measure replaces the time spent starting the process, and the first load
    // runs exactly once.
    benchmark::RegisterBenchmark(names::kFirstLoad, FirstLoadInFreshProcess)->Unit(kMillisecond)->UseManualTime()->Iterations(1);
    for (const auto& [name, function] : {std::pair<const char*, Function>{names::kUserSendShipped, SendShippedScript},
                                         {names::kUserSendEmpty, SendEmptyScript}}) {
        benchmark::RegisterBenchmark(name, function)->Unit(kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(kRepetitions);
    }
    for (const auto& [name, function] : {std::pair<const char*, Function>{names::kShippedRunner, ShippedScriptThroughRunner},
                                         {names::kShippedSpawn, ShippedScriptBare},
                                         {names::kEmptyRunner, EmptyScriptThroughRunner},
                                         {names::kEmptySpawn, EmptyScriptBare}}) {
        // One booking at a time is short, so these are shown in microseconds.
        benchmark::RegisterBenchmark(name, function)->Unit(kMicrosecond)->UseRealTime()->MinTime(1)->Repetitions(kRepetitions);
    }
    benchmark::RegisterBenchmark(names::kResponsiveness, Responsiveness)->Unit(kMillisecond)->Iterations(1);
}

}  // namespace bench
