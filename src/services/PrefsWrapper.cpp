/*
 * Forwards typed reads and writes to the current engine's preferences store. Each call passes
 * through Store(), which looks the service up again and opens it if needed, so no store pointer is
 * kept here that could outlive its engine. Booleans travel through the integer methods, and
 * setters ask for a disk save only when their save flag is set.
 */
#include "services/PrefsWrapper.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"
#include "engine/prefs/PrefsStore.h"

namespace ZUM {

engine::PrefsStore& PrefsWrapper::Store() {
    engine::Engine* e = engine::Engine::Current();
    VANTLE_CHECK(e != nullptr,
                 "PrefsWrapper needs a running engine (the store is one of its services)");
    engine::PrefsStore& store = e->Service<engine::PrefsStore>();
    // Opening must come before the reference is handed out, because the callers read and write at
    // once without checking IsOpen() themselves.
    if (!store.IsOpen()) store.Open(e->Service<engine::AppFolders>().PrefsFile());
    return store;
}

void PrefsWrapper::SetFloat(std::string_view name, float value, bool save) {
    Store().SetFloat(name, value);
    if (save) Save();
}

void PrefsWrapper::SetInt(std::string_view name, std::int32_t value, bool save) {
    Store().SetInt(name, value);
    if (save) Save();
}

void PrefsWrapper::SetString(std::string_view name, std::string value, bool save) {
    Store().SetString(name, std::move(value));
    if (save) Save();
}

void PrefsWrapper::SetBool(std::string_view name, bool value, bool save) {
    SetInt(name, value ? 1 : 0, save);
}

void PrefsWrapper::IncrementInt(std::string_view name, bool save) {
    const std::int32_t current = GetInt(name);
    // Adding 1 to 2147483647 would overflow a signed integer, which is undefined, so the maximum
    // is written back unchanged.
    SetInt(name, current == std::numeric_limits<std::int32_t>::max() ? current : current + 1, save);
}

float PrefsWrapper::SetFloatIfNeeded(std::string_view name, float value, float property,
                                     bool save) {
    // When the values are equal, save is ignored too, so earlier unsaved writes stay pending. NaN
    // differs from itself and is therefore written on each call.
    if (value != property) SetFloat(name, value, save);
    return value;
}

std::int32_t PrefsWrapper::SetIntIfNeeded(std::string_view name, std::int32_t value,
                                          std::int32_t property, bool save) {
    if (value != property) SetInt(name, value, save);
    return value;
}

bool PrefsWrapper::SetBoolIfNeeded(std::string_view name, bool value, bool property, bool save) {
    if (value != property) SetBool(name, value, save);
    return value;
}

std::string PrefsWrapper::GetString(std::string_view name) {
    return Store().GetString(name, "");
}
std::int32_t PrefsWrapper::GetInt(std::string_view name) {
    return Store().GetInt(name, 0);
}
float PrefsWrapper::GetFloat(std::string_view name) {
    return Store().GetFloat(name, 0.0f);
}
bool PrefsWrapper::GetBool(std::string_view name) {
    return GetInt(name) == 1;
}

std::int32_t PrefsWrapper::GetInt(std::string_view name, std::int32_t defaultValue) {
    return Store().GetInt(name, defaultValue);
}

float PrefsWrapper::GetFloat(std::string_view name, float defaultValue) {
    return Store().GetFloat(name, defaultValue);
}

bool PrefsWrapper::GetBool(std::string_view name, bool defaultValue) {
    // The default stands in for an absent key only: with a default of true, an absent key reads as
    // 1 and gives true, but a stored 2 still gives false.
    return GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PrefsWrapper::Save() {
    Store().Save();
}
void PrefsWrapper::DeleteKey(std::string_view name) {
    Store().DeleteKey(name);
}
bool PrefsWrapper::HasKey(std::string_view name) {
    return Store().HasKey(name);
}

}  // namespace ZUM
