/*
 * Sets up a temporary folder for one benchmark session, holding two export files, an empty script
 * and two bundles, and removes it all on destruction. Environment() hands out the one set by
 * SetEnvironment.
 */
#include "bench/BenchEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "bench/Bundle.h"

namespace bench {

namespace {

const BenchEnvironment* current = nullptr;

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, hence the string's own buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::filesystem::path WriteEmptyScript(const std::filesystem::path& folder) {
    const auto path = folder / "leer.scpt";
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    // Replaces the permissions with read, write and execute for the owner only, so the script can
    // be started directly.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace

BenchEnvironment::BenchEnvironment(std::uintmax_t exportBytes, std::uintmax_t smallExportBytes)
    : folder_(MakeFolder()),
      export_(WriteExport(folder_ / "export.xml", exportBytes)),
      smallExport_(WriteExport(folder_ / "klein.xml", smallExportBytes)),
      emptyScript_(WriteEmptyScript(folder_)),
      shippedScript_(RunningBookingScript()),
      shippedScriptProgram_(MakeBundle(folder_ / "shipped.app", shippedScript_)),
      emptyScriptProgram_(MakeBundle(folder_ / "empty.app", emptyScript_)) {
    // From here on HOME is the temporary folder, for this process and any child that inherits its
    // environment.
    setenv("HOME", folder_.c_str(), 1);
}

BenchEnvironment::~BenchEnvironment() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

const BenchEnvironment& Environment() {
    if (!current) throw std::logic_error("no benchmark environment");
    return *current;
}

// Only the pointer is kept, so the caller has to keep the environment alive while benchmarks run.
void SetEnvironment(const BenchEnvironment* environment) { current = environment; }

}  // namespace bench
