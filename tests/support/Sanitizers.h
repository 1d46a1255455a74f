#pragma once

namespace test {

/// The tests run under a sanitizer, and many times slower, so the long ones do less.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool IS_SANITIZED = true;
#else
inline constexpr bool IS_SANITIZED = false;
#endif

}  // namespace test
