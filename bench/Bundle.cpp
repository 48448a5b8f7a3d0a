/*
 * Lays out bundles as copies of the one the running program sits in. That bundle is found from
 * /proc/self/exe and the fixed Contents/MacOS layout.
 */
#include "bench/Bundle.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// Two levels up from <bundle>/Contents/MacOS/<program> is <bundle>/Contents.
fs::path ContentsOf(const fs::path& program) { return program.parent_path().parent_path(); }

fs::path BookingScriptIn(const fs::path& contents) { return contents / "Resources" / "buchungViaKw7.scpt"; }

}  // namespace

fs::path RunningProgram() { return fs::read_symlink("/proc/self/exe"); }

fs::path RunningBookingScript() { return BookingScriptIn(ContentsOf(RunningProgram())); }

fs::path MakeBundle(const fs::path& bundle, const fs::path& script) {
    const fs::path contents = bundle / "Contents";
    fs::create_directories(bundle);
    // Everything the running bundle holds comes along, whatever it will hold besides.
    fs::copy(ContentsOf(RunningProgram()), contents, fs::copy_options::recursive);
    // The given script replaces the copied booking script.
    fs::copy_file(script, BookingScriptIn(contents), fs::copy_options::overwrite_existing);
    return contents / "MacOS" / RunningProgram().filename();
}

}  // namespace bench
