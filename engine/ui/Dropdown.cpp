/*
 * Holds the options and the index of the chosen one, and makes fresh option buttons at each
 * opening. Closing destroys them, so a change of options closes the list first.
 */
#include "engine/ui/Dropdown.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // The upper limit goes first: without options it is -1, which the outer max brings back to 0.
    _value = std::max(std::min(index, int(_options.size()) - 1), 0);
    caption->SetValue(_options.empty() ? "" : _options[std::size_t(_value)]);
}

void Dropdown::Open() {
    Close();
    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& button = makeOption(*this, index, _options[std::size_t(index)]);
        button.OnClick.Add(this, [this, index] {
            SetValue(index);
            Close();
        });
        _optionObjects.emplace_back(button.Object());
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    for (const Ref<SceneObject>& option : std::exchange(_optionObjects, {})) {
        if (option) option->Destroy();
    }
    if (list) list->SetActive(false);
}

void Dropdown::Created() {
    Object().Require<Button>().OnClick.Add(this, &Dropdown::Open);
    Close();
}

}  // namespace engine::ui
