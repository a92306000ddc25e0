#include "core/InputFilter.h"

#include "core/InputManager.h"

namespace ZUM::Managers {

void InputFilter::OnActivated() {
    if (InputManager* m = InputManager::Instance()) m->SetInputFilterEnabled(true);
}

void InputFilter::OnDeactivated() {
    // Also runs at teardown, when the manager may already be gone: never search then.
    if (InputManager::Prepared()) InputManager::Instance()->SetInputFilterEnabled(false);
}

void InputFilter::OnPointerDown() {
    if (InputManager* m = InputManager::Instance()) m->SetInputFilterClick(true);
}

}  // namespace ZUM::Managers
