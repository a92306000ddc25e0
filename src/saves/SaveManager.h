// SaveManager<T>: the manager that keeps the root save record T in memory and
// writes it to its file.
//
// - Prepare() reads the file; LoadSaveData() reads it again into a fresh record
//   and restores the subsystems that bind to it. A load never throws: a damaged
//   file is moved aside, the backup (or a fresh record) is used, the outcome is
//   in LastLoadReport(), and the recovered record is written back at once. A
//   file with some values that do not fit keeps the rest (SaveSystem.h); its
//   repaired record is written back at once too.
// - SaveLocal() coalesces: the first request starts a 0.2 s wait in real
//   (unscaled) time, so it runs while game time is stopped; requests during the
//   wait join it, and the write serializes the record as it is when it runs.
// - On application pause, focus loss and when the manager is deactivated
//   (which includes the scene's teardown at quit) the record is written at
//   once if it changed since the last write: nothing earned is lost on the way
//   out. Only the prepared instance writes; a destroyed duplicate never does.
// - A failed write is logged and reported by LastWriteError(); the next request
//   tries again.
// - After every load and reset the subsystems that keep live state over a
//   sub-record rebind to the new record, in RestoreStep order (achievements,
//   currency, then the project's own: the inventory). Each registers its step
//   when it prepares (SetRestoreStep) and removes it when it goes.
// The record is replaced as a whole on every load or reset: reach sub-records
// through the manager each time and never keep references to them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/Log.h"
#include "saves/SaveLoadReport.h"
#include "saves/SaveSystem.h"

namespace ZUM::Managers {

/// The order in which subsystems rebind to a freshly loaded record.
enum class RestoreStep { Achievements = 0, Currency = 1, Custom = 2 };

template <class T>
class SaveManager : public Manager<SaveManager<T>> {
    VANTLE_COMPONENT(SaveManager)
  public:
    static constexpr float DELAY_BETWEEN_SAVES = 0.2f;

    /// Installs (or, with an empty function, removes) what runs at `step` after each load.
    void SetRestoreStep(RestoreStep step, std::function<void()> restore) {
        restoreSteps_[static_cast<std::size_t>(step)] = std::move(restore);
    }

    /// Reads the file into a fresh record, then restores the subsystems bound to it.
    void LoadSaveData() {
        Load();
        RestoreSavedStates();
        if (loadReport_.Recovered() || loadReport_.Repaired()) SaveLocalNow();
    }

    /// Asks for a write 0.2 s of real time from now; joins a pending one.
    void SaveLocal() {
        if (saveScheduled) return;
        saveScheduled = true;
        if (!this->IsActiveAndEnabled()) {  // no routine can wait on an inactive host
            SaveLocalNow();
            return;
        }
        pendingWrite_ =
            this->StartDelayedCoroutine([this] { SaveLocalNow(); }, DELAY_BETWEEN_SAVES, true);
    }

    /// Writes an empty save, starts from a fresh record, restores, and writes that at once.
    void ResetSaves() {
        if (loadReport_.writesBlocked) {
            save = T();
        } else {
            try {
                save = Saves::SaveSystem<T>::ResetSave(save, UserGamerId());
            } catch (const std::exception& e) {
                engine::log::Error("Save reset not written: {}", e.what());
                save = T();
            }
        }
        RestoreSavedStates();
        SaveLocalNow();
    }

    bool PlayerHasProgress() const { return save.PlayerProgress(); }

    /// The outcome of the latest load (for start-up and for telling the player).
    const Saves::SaveLoadReport& LastLoadReport() const { return loadReport_; }
    /// Why the latest write failed; "" after a good one.
    const std::string& LastWriteError() const { return lastWriteError_; }
    bool SaveScheduled() const { return saveScheduled; }
    /// The record in memory (replaced on every load or reset).
    T& CurrentSave() { return save; }

    /// Writes at once, skipping the 0.2 s merge, when the record's text changed
    /// since the last write (or nothing was written yet).
    void SaveNowIfChanged(std::string_view why) {
        if (!prepared_ || loadReport_.writesBlocked) return;
        std::string text;
        try {
            text = Saves::SaveSystem<T>::DataAsJson(save);
        } catch (const std::exception& e) {
            engine::log::Error("Save not written ({}): {}", why, e.what());
            return;
        }
        if (!saveScheduled && text == lastWrittenText_) return;
        engine::log::Debug("Saving at once: {}", why);
        SaveLocalNow();
    }

    void OnApplicationPause(bool paused) override {
        if (paused) SaveNowIfChanged("application paused");
    }
    void OnApplicationFocus(bool focused) override {
        if (!focused) SaveNowIfChanged("application lost focus");
    }
    /// Deactivation ends the pending delayed write with the host's routines, and
    /// the scene's teardown at quit deactivates everything: write now instead.
    void OnDeactivated() override {
        SaveNowIfChanged("save manager deactivated");
        Manager<SaveManager<T>>::OnDeactivated();
    }

  protected:
    void Prepare() override {
        prepared_ = true;
        Load();
        if (loadReport_.Recovered() || loadReport_.Repaired()) SaveLocalNow();
    }

    /// The project's own restores, after achievements and currency.
    virtual void RestoreCustomSavedStates() {}

    T save;

  private:
    void Load() { save = Saves::SaveSystem<T>::FromStorageOrRecover(UserGamerId(), loadReport_); }

    void SaveLocalNow() {
        engine::Component::StopRoutine(pendingWrite_);
        if (loadReport_.writesBlocked) {
            engine::log::Error("Save not written: {}", loadReport_.detail);
        } else {
            try {
                lastWrittenText_ = Saves::SaveSystem<T>::SaveToStorage(save, UserGamerId());
                lastWriteError_.clear();
            } catch (const std::exception& e) {
                lastWriteError_ = e.what();
                engine::log::Error("Save failed: {}; the next save request tries again", e.what());
            }
        }
        saveScheduled = false;
    }

    /// Rebinds the subsystems to the new record: the achievements' and the currency's
    /// restore steps, then the project's own (its step, then RestoreCustomSavedStates()).
    void RestoreSavedStates() {
        for (std::size_t i = 0; i < restoreSteps_.size(); ++i) {
            if (i == static_cast<std::size_t>(RestoreStep::Custom)) RestoreCustomSavedStates();
            // A copy: a step may replace itself.
            if (auto step = restoreSteps_[i]) step();
        }
    }

    /// The signed-in player's id; this game has no sign-in.
    std::string UserGamerId() const { return {}; }

    std::array<std::function<void()>, 3> restoreSteps_;
    bool saveScheduled = false;
    bool prepared_ = false;
    engine::RoutineHandle pendingWrite_;
    Saves::SaveLoadReport loadReport_;
    std::string lastWrittenText_;
    std::string lastWriteError_;
};

}  // namespace ZUM::Managers
