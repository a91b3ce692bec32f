#pragma once
// The component context lives with the shared headers, since the web layer passes it too.
#include "gui/mod.hpp"
