#include "gui/components/organisms/o/o_upward.hpp"
#include "gui/components/pages/p/p.hpp"
