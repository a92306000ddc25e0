// SaveSystem<T>: stateless operations that move a record T (a Save with a
// no-argument constructor) between memory and its file.
//
// FromStorage, SaveToStorage and ResetSave behave as the file format demands:
// a damaged file raises SaveFileError (or the JSON reader's JsonReadError).
// FromStorageOrRecover is what the save manager uses at start-up: a damaged
// file never escapes it; the file is moved aside, the backup is tried, and the
// report says what happened. A file that may not be opened (no permission, not a
// regular file) is not damaged: it is left where it is and saving stays off.
// A file that decodes but holds values that do not fit their fields (a wrong
// type, out of range) loses only those: each takes its default and is logged,
// the rest is kept, and a copy of the file is kept aside as damaged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/FieldJson.h"
#include "saves/FileSerializer.h"
#include "saves/SaveErrors.h"
#include "saves/SaveLoadReport.h"
#include "saves/SaveRecovery.h"

namespace ZUM::Saves {

template <class T>
class SaveSystem {
  public:
    /// The record in its file: a fresh T when there is no file (or it holds no data).
    static T FromStorage(const std::string& userGamerId) {
        T save;
        const std::string userDirectory = UserDirectory(save, userGamerId);
        FileSerializer file(save.FileName(), userDirectory);
        T result = ReadFrom(file);
        engine::log::Debug("file read: " + userDirectory + "\\" + save.FileName());
        return result;
    }

    /// Writes the whole record (its before-serialize steps run); returns the text written.
    static std::string SaveToStorage(T& save, const std::string& userGamerId) {
        const std::string userDirectory = UserDirectory(save, userGamerId);
        FileSerializer file(save.FileName(), userDirectory);
        std::string text = PrepareDataAsJSON(save);
        file.Write(text);
        engine::log::Debug("file saved: " + userDirectory + "\\" + save.FileName());
        return text;
    }

    /// The record's file and the text SaveToStorage would write there (its
    /// before-serialize steps run), for a writer that writes it later.
    static std::pair<FileSerializer, std::string> PrepareWrite(T& save,
                                                               const std::string& userGamerId) {
        FileSerializer file(save.FileName(), UserDirectory(save, userGamerId));
        std::string text = PrepareDataAsJSON(save);
        return {std::move(file), std::move(text)};
    }

    /// Writes "" into the record's file and returns a fresh record.
    static T ResetSave(const T& save, const std::string& userGamerId) {
        const std::string userDirectory = UserDirectory(save, userGamerId);
        FileSerializer file(save.FileName(), userDirectory);
        file.Write("");
        engine::log::Debug("file reset: " + userDirectory + "\\" + save.FileName());
        return T();
    }

    static std::string DataAsJson(T& save, const std::function<T(T)>& prepareSave = {}) {
        if (prepareSave) {
            T prepared = prepareSave(save);
            return PrepareDataAsJSON(prepared);
        }
        return PrepareDataAsJSON(save);
    }

    /// A new T read by field name from `json`; throws engine::json::JsonReadError.
    static T DataFromJson(std::string_view json) { return engine::json::FromJsonText<T>(json); }

    /// The record in its file, whatever state the file is in (see the header comment).
    static T FromStorageOrRecover(const std::string& userGamerId, SaveLoadReport& report) {
        report = {};
        T fresh;
        const std::string userDirectory = UserDirectory(fresh, userGamerId);
        std::optional<FileSerializer> file;
        try {
            file.emplace(fresh.FileName(), userDirectory);
            report.status = file->Exists() ? SaveLoadStatus::Loaded : SaveLoadStatus::NoFile;
            T result = ReadFrom(*file, &report.repairedFields);
            engine::log::Debug("file read: " + userDirectory + "\\" + fresh.FileName());
            if (!report.repairedFields.empty()) {
                std::string copyError;
                report.keptAs = recovery::CopyAside(file->FilePath(), &copyError);
                report.writesBlocked = report.keptAs.empty();
                recovery::LogRepair(file->FilePath(), report, copyError);
            }
            return result;
        } catch (const SaveSetupError& e) {
            report.status = SaveLoadStatus::NotConfigured;
            report.detail = e.what();
            report.writesBlocked = true;
            engine::log::Error("Save not loaded: {}; starting from a fresh save", e.what());
            return fresh;
        } catch (const SaveAccessError& e) {
            // Nothing says the file is damaged: keep it as it is and write nothing over it.
            report.status = SaveLoadStatus::NotOpened;
            report.detail = e.what();
            report.writesBlocked = true;
            engine::log::Error(
                "Save not loaded: {}; it is left as it is, and saving is off for this run "
                "(progress made now is not kept)",
                e.what());
            return fresh;
        } catch (const SaveFileError& e) {
            report.damage = e.Damage();
            report.detail = e.what();
        } catch (const engine::json::JsonReadError& e) {
            report.damage = SaveDamage::InvalidJson;
            report.detail = e.what();
        }

        std::string asideError;
        report.keptAs = recovery::KeepAside(file->FilePath(), &asideError);
        report.writesBlocked = report.keptAs.empty();
        const FileSerializer backup = FileSerializer::AtPath(file->BackupPath());
        T result = fresh;
        report.status = SaveLoadStatus::StartedFresh;
        if (backup.Exists()) {
            try {
                result = ReadFrom(backup);
                report.status = SaveLoadStatus::RestoredFromBackup;
            } catch (const SaveFileError& e) {
                report.backupDamage = e.Damage();
            } catch (const engine::json::JsonReadError&) {
                report.backupDamage = SaveDamage::InvalidJson;
            }
            if (report.backupDamage != SaveDamage::None)
                report.backupKeptAs = recovery::KeepAside(backup.FilePath(), nullptr);
        }
        recovery::LogRecovery(file->FilePath(), backup.FilePath(), report, asideError);
        return result;
    }

  protected:
    /// A new T filled by its own parser when it has one, else by field name (field
    /// by field when `problems` is given: see the header comment).
    static T LoadDataFromJSON(std::string_view json, std::vector<std::string>* problems = nullptr) {
        T save;
        if (save.LoadDataFromJSON(json)) return save;
        if (!problems) return DataFromJson(json);
        engine::json::FromJsonTextRepairing(json, save, *problems);
        return save;
    }

    static std::string PrepareDataAsJSON(T& save) {
        std::string text = save.PrepareDataAsJSON();
        if (!text.empty()) return text;
        return engine::json::ToJsonText(save);
    }

  private:
    static std::string UserDirectory(const T& save, const std::string& userGamerId) {
        if (save.LocalOnly() || userGamerId.empty()) return {};
        return FileSerializer::SHA1ComputeHashToString(userGamerId);
    }

    static T ReadFrom(const FileSerializer& file, std::vector<std::string>* problems = nullptr) {
        const std::string text = file.Read();
        if (text.empty()) return T();
        return LoadDataFromJSON(text, problems);
    }
};

}  // namespace ZUM::Saves
