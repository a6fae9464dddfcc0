// SPDX-License-Identifier: MIT
#pragma once
// The languages the programs speak: Italian, the window's own, and English.

namespace quorvane {

enum class Lingua { italiano, inglese };

}  // namespace quorvane
