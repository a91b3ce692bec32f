#include "gui/components/molecules/m/m.hpp"
