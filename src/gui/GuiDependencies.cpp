#include "gui/GuiDependencies.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "services/analytics/AnalyticsManager.h"

namespace Gui {

namespace {

struct DependencySlot {
    std::unique_ptr<GuiDependencies> installed;
};

GuiDependencies& StandIns() {
    static GuiDependencies standIns;
    return standIns;
}

/// A download that has already failed: this build has no web-request layer yet.
class FailedTextureRequest final : public TextureRequest {
  public:
    explicit FailedTextureRequest(std::string error) : error_(std::move(error)) {}
    bool Done() const override { return true; }
    std::string Error() const override { return error_; }
    std::shared_ptr<const engine::Image> Texture() const override { return nullptr; }

  private:
    std::string error_;
};

}  // namespace

GuiDependencies& GuiDependencies::Of(engine::Engine& engine) {
    auto& slot = engine.Service<DependencySlot>();
    return slot.installed ? *slot.installed : StandIns();
}

GuiDependencies& GuiDependencies::Current() {
    engine::Engine* e = engine::Engine::Current();
    return e ? Of(*e) : StandIns();
}

void GuiDependencies::Install(engine::Engine& engine,
                              std::unique_ptr<GuiDependencies> dependencies) {
    engine.Service<DependencySlot>().installed = std::move(dependencies);
}

void GuiDependencies::ReportException(std::string_view message, std::string_view context) {
    using ZUM::Managers::AnalyticsManager;
    // Analytics forwards every Exception-level line itself, so with analytics running the
    // report goes to it once and the developer's line is an error.
    if (AnalyticsManager::Prepared()) {
        AnalyticsManager::NotifyException(message, context, engine::LogLevel::Exception);
        engine::log::Error(fmt::format("{}: {}", context, message));
    } else {
        engine::log::Exception(fmt::format("{}: {}", context, message));
    }
}

void GuiDependencies::LogEvent(std::string_view eventName, std::string_view parameter,
                               std::string_view value) {
    using ZUM::Managers::AnalyticsManager;
    if (AnalyticsManager::Prepared())
        AnalyticsManager::LogEvent(eventName, std::string(parameter), std::string(value));
    else
        engine::log::Debug(
            fmt::format("Analytics event {} ({} = {})", eventName, parameter, value));
}

std::string GuiDependencies::Translate(std::string_view key) {
    return std::string(key);
}

bool GuiDependencies::IsTranslationText(std::string_view text) {
    return !text.empty() && (text.starts_with("{") || text.starts_with("${"));
}

bool GuiDependencies::HasInnerValue(std::string_view text) {
    return text.find("{0}") != std::string_view::npos;
}

bool GuiDependencies::IsLayeredText(const engine::Component&) const {
    return false;
}
std::string GuiDependencies::LayeredTextOf(const engine::Component&) const {
    return {};
}
void GuiDependencies::SetLayeredText(engine::Component&, std::string) {}
void GuiDependencies::SetTextSizeGroupsMinimal(engine::GameObject&) {}

void GuiDependencies::PlayGuiSound(GuiSound) {}
void GuiDependencies::ToggleAmbient(bool, std::string_view, float) {}

void GuiDependencies::PrepareReusables() {}
void GuiDependencies::ReactivateReusables(GuiElement&) {}
void GuiDependencies::DectivateReusables(GuiElement&) {}
GuiElement* GuiDependencies::GetReusable(std::string_view) {
    return nullptr;
}

std::shared_ptr<const engine::Sprite> GuiDependencies::GetIconSprite(std::string_view) {
    return nullptr;
}

std::string GuiDependencies::ReadTextResource(std::string_view path, std::string_view lineEnding) {
    engine::Engine* e = engine::Engine::Current();
    std::shared_ptr<const engine::TextAsset> asset =
        e ? e->Service<engine::Resources>().LoadText(path) : nullptr;
    if (!asset) throw TextResourceError(fmt::format("{} - not found in Resources", path));
    // Line by line, whatever the file's line ends (LF, CR LF or CR); a final line end
    // does not start another line.
    std::string result;
    const std::string& text = asset->text;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        result.append(text, start, end - start);
        result.append(lineEnding);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    result.append(lineEnding);
    if (result.empty()) throw TextResourceError(fmt::format("{} - is empty or invalid", path));
    return result;
}

std::string GuiDependencies::FirstScreenName() {
    return "MainMenu";
}
void GuiDependencies::UpdateCanvasScaleFactors() {}
void GuiDependencies::UnlockFramerate() {}
bool GuiDependencies::AdsPrepared() {
    return false;
}
void GuiDependencies::BannerHide() {}
void GuiDependencies::BannerDisplay() {}

std::shared_ptr<TextureRequest> GuiDependencies::StartTextureRequest(std::string_view url) {
    return std::make_shared<FailedTextureRequest>(
        fmt::format("{}: web requests are not available in this build", url));
}

}  // namespace Gui
