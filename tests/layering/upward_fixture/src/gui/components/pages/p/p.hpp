#include "gui/components/organisms/o/o_upward.hpp"
#include "gui/components/molecules/m/m.hpp"
