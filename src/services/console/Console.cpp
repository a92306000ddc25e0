/*
 * Passes the panel's request on to ConsoleManager when one is prepared.
 */
#include "services/console/Console.h"

#include "services/console/ConsoleManager.h"

namespace ZUM::Managers {

void Console::Apply() {
    if (ConsoleManager::Prepared()) ConsoleManager::Instance()->ApplySettings();
}

}  // namespace ZUM::Managers
