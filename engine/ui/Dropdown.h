#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// A choice among options. The Button on its object opens the list, and picking an option closes it.
class Dropdown : public Component {
public:
    // Designer data
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Active while open. It holds a button for each option then.
    Ref<SceneObject> list;
    /// Adds the button of one option below `list`.
    std::function<Button&(const Dropdown& dropdown, int index, const std::string& option)> makeOption;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option; 0 when there are none.
    int Value() const { return _value; }
    /// Limited to the options there are.
    void SetValue(int index);

    void Open();
    void Close();

private:
    void Created() override;
    void Disabled() override { Close(); }

    std::vector<std::string> _options;
    std::vector<Ref<SceneObject>> _optionObjects;
    int _value = 0;
};

}  // namespace engine::ui
