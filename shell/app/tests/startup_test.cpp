/*
 * Runs start_application with hooks that record or fail, and checks exit status, error text and
 * which steps were reached. The first test follows the good path with the app's real handler,
 * thread function and context. The second goes through a table of failures, each of which must
 * give status 101 and leave standard output empty.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/commands.h"
#include "app/context.h"
#include "core/startup.h"

namespace orvalis {
namespace {

// Filled in by the hooks and read after start_application has returned. The context hook writes to
// it from another thread without a lock, so the checks rely on that thread having finished by
// then.
struct Observed {
  int context_calls = 0;
  int run_calls = 0;
  std::size_t stack_size = 0;
  std::string thread_name;
  bool on_other_thread = false;
  std::string posture_reply;
  std::size_t icon_bytes = 0;
};

// Runs as the make_context hook and so sees the thread that start-up created for it. It notes that
// thread's properties and then builds the real context.
AppContext observed_context(Observed& seen, pthread_t caller) {
  pthread_attr_t attr;
  // If the attributes cannot be read, stack_size stays 0 and the size check in the test fails.
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstacksize(&attr, &seen.stack_size);
    pthread_attr_destroy(&attr);
  }
  // Linux limits a thread name to 16 bytes with its terminating NUL, so this buffer holds any name
  // in full.
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  seen.thread_name = name;
  seen.on_other_thread = !pthread_equal(pthread_self(), caller);
  ++seen.context_calls;
  return make_app_context();
}

// Takes the place of the platform's run step: it opens no window, but uses the handler and the
// context to show that both arrived intact.
Result<void> record_run(Observed& seen, CommandHandler handler, AppContext context) {
  ++seen.run_calls;
  // Calling an empty std::function would throw; with this check an empty handler leaves
  // posture_reply empty and the length check reports it.
  if (handler) {
    if (const std::optional<CommandReply> reply = handler("local_security_posture", "null")) {
      seen.posture_reply = reply_text(*reply);
    }
  }
  seen.icon_bytes = context.icon.rgba.size();
  return {};
}

TEST(StartApplication, CreatesTheContextOnANamed8MiBThreadThenRuns) {
  Observed seen;
  const pthread_t main_thread = pthread_self();
  const StartupHooks hooks{
      .handler = security_posture_handler,
      .run_on_thread = run_on_posix_thread,
      .make_context = [&] { return observed_context(seen, main_thread); },
      .run = [&](CommandHandler h, AppContext c) { return record_run(seen, std::move(h), std::move(c)); },
  };
  std::ostringstream err;
  testing::internal::CaptureStdout();
  const int status = start_application(hooks, err);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  EXPECT_EQ(status, 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(seen.context_calls, 1);
  EXPECT_EQ(seen.run_calls, 1);
  EXPECT_TRUE(seen.on_other_thread);
  // 8 MiB is 8 * 1024 * 1024 = 8,388,608 bytes.
  EXPECT_EQ(seen.stack_size, 8'388'608u);
  EXPECT_EQ(seen.thread_name, "make-context");
  EXPECT_EQ(seen.posture_reply.size(), 147u);
  // 512 * 512 pixels of 4 bytes each give 1,048,576.
  EXPECT_EQ(seen.icon_bytes, 1'048'576u);
}

TEST(StartApplication, EveryFailureEndsWith101AndAReport) {
  // The message is built with strerror, as in refuse_thread below, so the test does not depend on
  // the C library's wording.
  const std::string no_thread = "unable to create thread with 8MiB stack: " + std::string(std::strerror(EAGAIN));
  struct Case {
    const char* name;
    decltype(StartupHooks::run_on_thread) run_on_thread;
    bool context_throws;
    std::function<Result<void>()> run_step;
    std::vector<std::string> reports;  // in order, each on its own line
    int run_calls;
  };
  // Reports failure without ever calling the function it was given, so no context is made and the
  // run step must not be reached.
  const auto refuse_thread = [](const char*, std::size_t, const std::function<void()>&) {
    return Result<void>{Error{std::strerror(EAGAIN)}};
  };
  const auto runs_fine = [] { return Result<void>{}; };
  const Case cases[] = {
      {"thread cannot be created", refuse_thread, false, runs_fine, {no_thread}, 0},
      {"context creation throws",
       run_on_posix_thread,
       true,
       runs_fine,
       {"icon renderer exploded", "generated context failed during creation"},
       0},
      {"run fails",
       run_on_posix_thread,
       false,
       [] { return Result<void>{Error{"cannot open display"}}; },
       {"failed to run Orvalis: cannot open display"},
       1},
      {"run throws",
       run_on_posix_thread,
       false,
       []() -> Result<void> { throw std::runtime_error("menu model rejected"); },
       {"failed to run Orvalis: menu model rejected"},
       1},
      {"run throws something that is no exception",
       run_on_posix_thread,
       false,
       []() -> Result<void> { throw 7; },
       {"failed to run Orvalis: unknown error"},
       1},
  };
  // A throwing context gives two reports, the exception's own text and then the general one, and
  // leaves run_calls at 0. The failures in the run step give one report each and a count of 1,
  // whether the step returns an error or throws.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int run_calls = 0;
    const StartupHooks hooks{
        .handler = security_posture_handler,
        .run_on_thread = c.run_on_thread,
        .make_context = [&]() -> AppContext {
          if (c.context_throws) throw std::runtime_error("icon renderer exploded");
          return make_app_context();
        },
        .run =
            [&](CommandHandler, AppContext) {
              ++run_calls;
              return c.run_step();
            },
    };
    std::ostringstream err;
    // Each capture has to be ended by GetCapturedStdout before the next case starts one.
    testing::internal::CaptureStdout();
    EXPECT_EQ(start_application(hooks, err), 101);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(run_calls, c.run_calls);

    std::istringstream lines(err.str());
    std::vector<std::string> written;
    for (std::string line; std::getline(lines, line);) written.push_back(line);
    // getline also accepts a last line without a newline, so the final newline needs this check of
    // its own.
    EXPECT_TRUE(err.str().ends_with("\n")) << err.str();
    // Stops the test when the counts differ, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(written.size(), c.reports.size()) << err.str();
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_TRUE(written[i].starts_with("orvalis: fatal: ")) << written[i];
      EXPECT_NE(written[i].find(c.reports[i]), std::string::npos) << written[i];
    }
  }
}

}  // namespace
}  // namespace orvalis
