#pragma once
// Declared with the other icon buttons of the shell.
#include "gui/components/molecules/system/system_icon_button.hpp"
