/*
 * Runs the action and returns the caught RuntimeException's message bytes, or an empty string when
 * the action raises none.
 */
#include "tests/support/RaisedMessage.h"

#include "framework/core/Exceptions.h"

namespace testsupport {

std::string RaisedMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const fw::RuntimeException& raised) {
        return raised.Message().Bytes();
    }
    return "";
}

}  // namespace testsupport
