#pragma once

#include <exception>
#include <functional>

namespace fw {

// Calls `routine`. Gives nothing when it returns, the exception when it raises a
// RuntimeException; any other exception passes on.
std::exception_ptr _CallFunctionWithExceptionHandling(const std::function<void()>& routine);

// The program installs the helper at start-up; every event handler is then called
// through it. Whatever a handler raises is reported alike, helper or not.
using ExceptionHelper = std::exception_ptr (*)(const std::function<void()>& routine);
void _RuntimeSetExceptionHelper(ExceptionHelper helper);

// Runs a handler of the program on behalf of the user interface. Nothing it raises goes
// further: the exception is shown to the user and the application goes on.
void RunEventHandler(const std::function<void()>& handler) noexcept;
// How many event handlers are running, one inside the other.
int EventHandlerDepth();

// Tells the user, in German and in a modal message box, about an exception nothing caught.
void ReportUnhandledException(const std::exception_ptr& exception) noexcept;

}  // namespace fw
