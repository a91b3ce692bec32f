#pragma once
// A child generator over a copy of a component, for lists of children built from locals.
#include "gui/components/component.hpp"

template <class C>
ChildGenerator child(C component) {
    return [component]() mutable { return component(); };
}
