/*
 * Runs the program's event handlers so that no exception leaves them: an installed helper runs the
 * handler and gives back a RuntimeException it caught, and any other exception is caught here;
 * both end up as a message to the user. handlerDepth counts handlers running one inside the other.
 */
#include "framework/ui/EventDispatch.h"

#include <cstdio>
#include <string>

#include "framework/core/Exceptions.h"
#include "framework/core/Runtime.h"

namespace fw {

namespace {

ExceptionHelper installedHelper = nullptr;
// Raised before and lowered after every handler; catch (...) keeps a raising handler from skipping
// the decrement.
int handlerDepth = 0;

std::string UnhandledExceptionText(const std::exception_ptr& exception) {
    try {
        // Rethrowing recovers the type: a RuntimeException shows its own message, another
        // std::exception its what(), and anything else a generic text.
        std::rethrow_exception(exception);
    } catch (const RuntimeException& raised) {
        return raised.Message().Bytes() + "\n\nDer Vorgang wurde abgebrochen.";
    } catch (const std::exception& raised) {
        return std::string("Unerwarteter Fehler: ") + raised.what() + "\n\nDer Vorgang wurde abgebrochen.";
    } catch (...) {
        return "Unbekannter Fehler.\n\nDer Vorgang wurde abgebrochen.";
    }
}

}  // namespace

// Only RuntimeException is caught; anything else reaches RunEventHandler's catch (...).
std::exception_ptr _CallFunctionWithExceptionHandling(const std::function<void()>& routine) {
    try {
        routine();
        return nullptr;
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
}

void _RuntimeSetExceptionHelper(ExceptionHelper helper) { installedHelper = helper; }

void RunEventHandler(const std::function<void()>& handler) noexcept {
    ++handlerDepth;
    try {
        if (!installedHelper) {
            handler();
        } else if (auto raised = installedHelper(handler)) {
            ReportUnhandledException(raised);
        }
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
    --handlerDepth;
}

int EventHandlerDepth() { return handlerDepth; }

void ReportUnhandledException(const std::exception_ptr& exception) noexcept {
    const std::string text = UnhandledExceptionText(exception);
    try {
        // MsgBox may itself raise; the text then goes to stderr, so the noexcept promise holds.
        MsgBox(String(text));
    } catch (...) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace fw
