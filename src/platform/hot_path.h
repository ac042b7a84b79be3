#pragma once

// Marks the functions that every wake-up of the idle or riding window runs: the
// compiler puts them side by side in one part of the program's code, so that a
// wake-up after a pause touches a few pages of code instead of one page per
// function scattered through the program. After a pause the caches and the
// address translations hold little of the program, and each page of code
// touched costs a translation on top of the instructions run.
#if defined(__GNUC__) || defined(__clang__)
#define ORVENNA_HOT_PATH [[gnu::hot]]
#else
#define ORVENNA_HOT_PATH
#endif
