#pragma once
// Whether AddressSanitizer instruments this build: GCC says so with
// __SANITIZE_ADDRESS__, clang with __has_feature. The layer poisons the
// unused part of its page-backed arrays then; tests that limit the address
// space skip, since the sanitizer reserves terabytes of it.
#if defined(__SANITIZE_ADDRESS__)
#define QUENLARK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENLARK_UNDER_ASAN 1
#endif
#endif
