#pragma once
// The hint kinds' names, for log lines.
#include "tutorial/ETutorial.h"

#include <string>

namespace Tutorial {

constexpr int ETutorialCount = 36;

// The enumerator's name; the number for a value outside the enumeration.
std::string ETutorialName(ETutorial tutorial);

} // namespace Tutorial
