/*
 * Starts the application in two steps: the context is built on a separate thread with its own
 * stack size, then moved into the run step on the calling thread. run_on_posix_thread starts such
 * a thread and waits for it. start_application takes both steps and the thread runner from hooks,
 * and turns failures of either step into a line on err and kExitFailure.
 */
#include "core/startup.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>

namespace orvalis {
namespace {

// Linux thread names hold at most 15 bytes.
constexpr std::size_t kThreadNameMax = 15;
constexpr const char* kContextThreadName = "make-context";

// Shared by both threads and kept on the starter's stack, which works because the starter joins
// before it returns.
struct ThreadStart {
  char name[kThreadNameMax + 1];
  const std::function<void()>* job;
  std::exception_ptr escaped;
};

void* thread_main(void* arg) {
  auto* start = static_cast<ThreadStart*>(arg);
  pthread_setname_np(pthread_self(), start->name);
  // An exception leaving a thread's start function would call std::terminate.
  try {
    (*start->job)();
  } catch (...) {
    start->escaped = std::current_exception();
  }
  return nullptr;
}

void fatal(std::ostream& err, std::string_view message) { err << "orvalis: fatal: " << message << '\n'; }

std::string describe_errno(int code) { return std::error_code(code, std::generic_category()).message(); }

}  // namespace

// Exceptions that escape `job` are carried over and rethrown here after the
// join, so they never end the process from the other thread.
Result<void> run_on_posix_thread(const char* name, std::size_t stack, const std::function<void()>& job) {
  // Zeroing the struct supplies the final NUL of name, since the copy below takes at most 15 of
  // its 16 bytes and no terminator.
  ThreadStart start{};
  const std::size_t name_length = std::min(std::strlen(name), kThreadNameMax);
  std::memcpy(start.name, name, name_length);
  start.job = &job;

  pthread_attr_t attr;
  if (int rc = pthread_attr_init(&attr); rc != 0) return Error{describe_errno(rc)};
  int rc = pthread_attr_setstacksize(&attr, stack);
  pthread_t thread{};
  // Skipped if the stack size was refused, so the thread never runs with a different size. The
  // attributes can be destroyed right after, as a created thread no longer needs them.
  if (rc == 0) rc = pthread_create(&thread, &attr, thread_main, &start);
  pthread_attr_destroy(&attr);
  // pthread calls return their error code rather than setting errno.
  if (rc != 0) return Error{describe_errno(rc)};

  if (int joined = pthread_join(thread, nullptr); joined != 0) return Error{describe_errno(joined)};
  if (start.escaped) std::rethrow_exception(start.escaped);
  return {};
}

std::string ended_with_status(int status) { return "the application ended with status " + std::to_string(status); }

int start_application(const StartupHooks& hooks, std::ostream& err) {
  std::optional<AppContext> context;
  // Reports its own failure and leaves context empty as the signal for the check below. It writes
  // to locals of this function, so run_on_thread must not return before the job has ended.
  const std::function<void()> create = [&] {
    try {
      context.emplace(hooks.make_context());
    } catch (const std::exception& e) {
      fatal(err, std::string("in thread ") + kContextThreadName + ": " + e.what());
    } catch (...) {
      fatal(err, std::string("in thread ") + kContextThreadName + ": unknown error");
    }
  };

  const Result<void> started = hooks.run_on_thread(kContextThreadName, kContextThreadStack, create);
  if (!started) {
    // The 8MiB is fixed text; change it together with kContextThreadStack.
    fatal(err, "unable to create thread with 8MiB stack: " + started.error().message);
    return kExitFailure;
  }
  if (!context) {
    fatal(err, "the generated context failed during creation");
    return kExitFailure;
  }

  // The report names the product; the context itself goes to the run step.
  const std::string product(context->config.product_name);
  // Called on the spot, so that an exception and a returned error reach the same report.
  const Result<void> ran = [&]() -> Result<void> {
    try {
      return hooks.run(hooks.handler, std::move(*context));
    } catch (const std::exception& e) {
      return Error{e.what()};
    } catch (...) {
      return Error{"unknown error"};
    }
  }();
  if (!ran) {
    fatal(err, "failed to run " + product + ": " + ran.error().message);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace orvalis
