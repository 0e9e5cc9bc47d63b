#pragma once

#include <cstdio>
#include <cstdlib>

namespace pelorin::fuzz {

// Ends the run: a property of the code under test does not hold. libFuzzer
// then keeps the input that broke it as a crash artifact.
[[noreturn]] inline void Fail(const char* property) {
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

inline void Require(bool holds, const char* property) {
  if (!holds) {
    Fail(property);
  }
}

}  // namespace pelorin::fuzz
