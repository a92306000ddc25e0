/*
 * Settles on one wanted locale, applies it to the engine's L10n and returns the locale that is
 * then in use.
 */
#include "app/StartLocale.h"

#include "content/L10n.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gui/LocaleSwitch.h"
#include "services/PrefsWrapper.h"

namespace app {

std::string ChooseStartLocale(engine::Engine& engine, const std::optional<std::string>& forced,
                              const std::vector<std::string>& deviceLocales) {
    using Language::L10n;
    std::string wanted;
    if (forced) {
        wanted = *forced;
    } else if (const std::string chosen = ZUM::PrefsWrapper::GetString(Gui::LOCALE_PREF_KEY);
               L10n::LocaleValid(chosen)) {
        wanted = chosen;
    } else {
        // An empty preference goes on to the device match silently; only a stored code that fails
        // LocaleValid is warned about.
        if (!chosen.empty())
            engine::log::Warning("L10n - the stored language '{0}' is not one of the game's",
                                 chosen);
        wanted = L10n::BestLocale(deviceLocales);
    }
    L10n& l10n = L10n::Of(engine);
    l10n.SetLocale(wanted);  // a table that cannot be read leaves en-US in use (logged)
    engine::log::Debug("L10n - language {0}", l10n.CurrentLocale());
    // Read back instead of returning `wanted`, which differs when SetLocale stayed with en-US.
    return l10n.CurrentLocale();
}

}  // namespace app
