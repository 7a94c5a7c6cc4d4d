// Whether this build runs under AddressSanitizer, whose shadow memory cannot live under the
// decoder's address-space limit: the limit is left off in such builds, and its test skipped.
#pragma once

namespace orved {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace orved
