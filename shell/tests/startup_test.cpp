/*
 * Checks that run_on_posix_thread hands failures back to its caller: a creation error as the
 * return value, an exception by rethrowing.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "core/startup.h"

namespace orvalis {
namespace {

TEST(RunOnPosixThread, ReportsTheErrorWhenTheThreadCannotBeCreated) {
  bool ran = false;
  // One byte is below the smallest stack pthreads accept, hence EINVAL.
  EXPECT_EQ(run_on_posix_thread("tiny-stack", 1, [&] { ran = true; }), EINVAL);
  EXPECT_FALSE(ran);
}

TEST(RunOnPosixThread, CarriesAnEscapedExceptionBackToTheCaller) {
  EXPECT_THROW(run_on_posix_thread("thrower", kContextThreadStack, [] { throw std::logic_error("x"); }),
               std::logic_error);
}

}  // namespace
}  // namespace orvalis
