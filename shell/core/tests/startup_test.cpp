/*
 * Covers the two failures of a thread run: creation refused, returned as an error Result, and an
 * exception thrown by the body, which surfaces in the caller.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/startup.h"

namespace orvalis {
namespace {

TEST(RunOnPosixThread, ReportsTheErrorWhenTheThreadCannotBeCreated) {
  bool ran = false;
  // One byte is below the minimum stack pthreads accepts, hence EINVAL.
  const Result<void> started = run_on_posix_thread("tiny-stack", 1, [&] { ran = true; });
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().message, std::strerror(EINVAL));
  EXPECT_FALSE(ran);
}

TEST(RunOnPosixThread, CarriesAnEscapedExceptionBackToTheCaller) {
  EXPECT_THROW(
      static_cast<void>(run_on_posix_thread("thrower", kContextThreadStack, [] { throw std::logic_error("x"); })),
      std::logic_error);
}

}  // namespace
}  // namespace orvalis
