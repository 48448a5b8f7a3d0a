#pragma once

#include <filesystem>

namespace bench {

// The bundle layout, as the application's: <bundle>/Contents/MacOS/<program>, and the
// booking script in <bundle>/Contents/Resources.

// The program that is running, inside its bundle.
std::filesystem::path RunningProgram();
// The booking script of the bundle this program runs in.
std::filesystem::path RunningBookingScript();

// Lays out a bundle at `bundle` (a folder "….app") as a copy of the running one, with
// `script` as its booking script. Gives the path of the program in it.
std::filesystem::path MakeBundle(const std::filesystem::path& bundle, const std::filesystem::path& script);

}  // namespace bench
