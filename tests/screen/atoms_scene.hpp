#pragma once
// A component whose `configure` runs a function: lets a screen test attach atoms in the
// order a widget would (holder first, content into it afterwards).
#include <functional>
#include <memory>
#include <utility>

#include "gui/components/component.hpp"

namespace kiv::screen {

class Scene : public Component {
  public:
    using Build = std::function<void(Scene&)>;
    Scene(kiv::gui::MOD mod, Build build) : Component(mod, false), build_(std::move(build)) {}
    Scene(const Scene& other) = default;
    ~Scene() override = default;

    void configure() override { build_(*this); }

  private:
    Build build_;
};

}  // namespace kiv::screen
