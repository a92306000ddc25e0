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
// - The durable write itself runs off the main thread (SaveWriter): the frame
//   that saves only turns the record into JSON. Writes are made one at a time,
//   the last state always last; the outcome is read back on the main thread
//   each frame. A load, a reset and the manager's deactivation (quit) first wait
//   for the write in flight.
// - On application pause, focus loss and when the manager is deactivated
//   (which includes the scene's teardown at quit) the record is written at
//   once if it changed since the last write: nothing earned is lost on the way
//   out, and the manager waits until that write is on disk. Only the prepared
//   instance writes; a destroyed duplicate never does.
// - A failed write is reported by LastWriteError(); the next request tries
//   again. The first failure is logged; failures that follow it are counted and
//   the count is logged once writes work again. OnSavingFailed() runs when
//   writes start failing and OnSavingWorksAgain() when they work again, so the
//   project can tell the player.
// - After every load and reset the subsystems that keep live state over a
//   sub-record rebind to the new record, in RestoreStep order (achievements,
//   currency, then the project's own: the inventory). Each registers its step
//   when it prepares (SetRestoreStep) and removes it when it goes.
// The record is replaced as a whole on every load or reset: reach sub-records
// through the manager each time and never keep references to them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/Log.h"
#include "saves/SaveLoadReport.h"
#include "saves/SaveSystem.h"
#include "saves/SaveWriter.h"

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
        Saves::SaveWriter::Shared().Flush();  // read what was last handed over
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
        Saves::SaveWriter::Shared().Flush();  // nothing older may land after the reset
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
    /// Why the latest write failed; "" after a good one (as far as the main thread has
    /// heard: a write in flight reports on a later frame).
    const std::string& LastWriteError() const { return lastWriteError_; }
    /// Waits for the write in flight and reads its outcome (quit; tests).
    void FinishWrites() {
        Saves::SaveWriter::Shared().Flush();
        CollectWriteResult();
    }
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
        if (prepared_) FinishWrites();
        Manager<SaveManager<T>>::OnDeactivated();
    }
    void OnFrame() override {
        if (prepared_) CollectWriteResult();
    }

  protected:
    void Prepare() override {
        prepared_ = true;
        Load();
        if (loadReport_.Recovered() || loadReport_.Repaired()) SaveLocalNow();
    }

    /// The project's own restores, after achievements and currency.
    virtual void RestoreCustomSavedStates() {}
    /// Writes have begun to fail (`error`: why the first one did).
    virtual void OnSavingFailed(const std::string& error) { (void)error; }
    /// A write worked after one or more that failed.
    virtual void OnSavingWorksAgain() {}

    T save;

  private:
    void Load() { save = Saves::SaveSystem<T>::FromStorageOrRecover(UserGamerId(), loadReport_); }

    void SaveLocalNow() {
        engine::Component::StopRoutine(pendingWrite_);
        if (loadReport_.writesBlocked) {
            engine::log::Error("Save not written: {}", loadReport_.detail);
        } else {
            try {
                // The JSON here, where the record lives; the rest on the writer's thread.
                auto [file, text] = Saves::SaveSystem<T>::PrepareWrite(save, UserGamerId());
                lastWrittenText_ = text;
                fileName_ = file.FilePath().filename().string();
                Saves::SaveWriter::Shared().Submit(file, std::move(text));
                CollectWriteResult();  // written already when the writer writes at once
            } catch (const std::exception& e) {
                WriteFailed(e.what());
            }
        }
        saveScheduled = false;
    }

    /// Takes in the outcome of the latest finished write, once.
    void CollectWriteResult() {
        const Saves::SaveWriter::Result r = Saves::SaveWriter::Shared().LastFinished();
        if (r.ticket == seenTicket_) return;
        seenTicket_ = r.ticket;
        if (!r.error.empty()) {
            WriteFailed(r.error);
            return;
        }
        lastWriteError_.clear();
        engine::log::Debug("file saved: \\" + fileName_);
        if (failedWrites_ > 0) {
            engine::log::Warning("Saving works again, after {} failed write{}", failedWrites_,
                                 failedWrites_ == 1 ? "" : "s");
            failedWrites_ = 0;
            OnSavingWorksAgain();
        }
    }

    void WriteFailed(const std::string& why) {
        lastWriteError_ = why;
        lastWrittenText_.clear();  // so that the next request writes again
        // Once per run of failures: a full disk would otherwise log every request.
        if (failedWrites_++ > 0) return;
        engine::log::Error(
            "Save failed: {}; the next save request tries again (further failures are counted "
            "until one works)",
            why);
        OnSavingFailed(why);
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
    std::string fileName_;
    int failedWrites_ = 0;  // failures since the last write that worked
    std::uint64_t seenTicket_ = Saves::SaveWriter::Shared().LastFinished().ticket;
};

}  // namespace ZUM::Managers
