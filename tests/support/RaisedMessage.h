#pragma once

#include <functional>
#include <string>

namespace testsupport {

// The message of the RuntimeException that `action` raises; empty when it raises none.
// Any other exception passes on.
std::string RaisedMessage(const std::function<void()>& action);

}  // namespace testsupport
