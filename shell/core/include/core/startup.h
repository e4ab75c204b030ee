// Process start-up and its failures, independent of the window system.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/result.h"

namespace orvalis {

inline constexpr std::size_t kContextThreadStack = std::size_t{8} * 1024 * 1024;  // 8,388,608 bytes
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 101;

// Seams for the two failure paths that the real system rarely shows.
struct StartupHooks {
  // The application's command handler, handed to the run step.
  CommandHandler handler;
  // Runs `job` on a new named thread with the given stack and joins it; an
  // error (the system's text for the reason) when the thread cannot be made.
  std::function<Result<void>(const char* name, std::size_t stack, const std::function<void()>& job)> run_on_thread;
  // Builds the context; may throw to report an unrecoverable failure.
  std::function<AppContext()> make_context;
  // Hands the handler and context to the window system; returns when the
  // event loop ends. An error means the application could not run.
  std::function<Result<void>(CommandHandler handler, AppContext context)> run;
};

// Why a backend's run step could not run, as the "failed to run" report
// states it.
inline constexpr std::string_view kNoWindowConfigured = "no window is configured";
inline constexpr std::string_view kNoDisplay = "cannot open a display";
std::string ended_with_status(int status);

// The POSIX thread runner used in the shipped program.
Result<void> run_on_posix_thread(const char* name, std::size_t stack, const std::function<void()>& job);

// Start-up: the context made on a thread of its own (run_on_thread, an
// 8 MiB stack) and joined, then handed with the handler to `run` on the
// calling thread. Returns the process exit status and writes failure
// reports to `err`.
int start_application(const StartupHooks& hooks, std::ostream& err);

}  // namespace orvalis
