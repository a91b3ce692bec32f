#include "gui/components/atoms/a/a_upward.hpp"
#include "gui/components/molecules/m/m.hpp"
#include "gui/components/component.hpp"
