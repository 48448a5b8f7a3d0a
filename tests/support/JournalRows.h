#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Bundle.h"

namespace testsupport {

// The rows of the booking journal as a reader of its CSV sees them: ";" between values, a
// line end after each row, a value in double quotes with its inner quotes doubled or
// without quotes. Gives nothing when a row is torn (the bytes end inside a row) or a
// closing quote is followed by anything but ";" or a line end.
std::optional<std::vector<Booking>> JournalRows(const std::string& bytes);

}  // namespace testsupport
