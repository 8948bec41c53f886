// SPDX-License-Identifier: MIT
// How long a window test waits for something that should happen at once: a minute, polled, so a
// machine busy with other work (or the sanitizer build) slows a test down but never fails it.
#pragma once

inline constexpr int kEsperaMs = 60000;
