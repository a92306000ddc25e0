// FileSerializer: a text stored in a two-line file, or in a two-line string
// for enciphered resources that ship with the game.
//
//   line 1: 40 lower-case hex digits, SHA-1 of (cipher line + "|" + hash suffix)
//   line 2: Base64 of the AES cipher text of the UTF-8 plain text ("" for "")
//
// Each line ends with a line feed; readers accept LF, CR LF or CR. The file is
// ASCII without a byte-order mark. Writes are durable (engine/platform/
// AtomicFile.h): the file always holds either the old or the new text,
// and the text being replaced is kept as "<file>.bak". Reads refuse files
// larger than MAX_FILE_BYTES before doing any work.
//
// One object per file access; it holds only the path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ZUM::Saves {

class FileSerializer {
  public:
    /// Largest file or resource text that is read (a real save is a few KB).
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1024} * 1024;
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    /// `filename` in the persistent data folder (SaveLocation), or in its
    /// subfolder `userDirectory` (created when missing) when that is not "".
    /// Throws SaveSetupError when the folder is not configured.
    FileSerializer(std::string_view filename, std::string_view userDirectory);
    /// A serializer for a file anywhere (support tools).
    static FileSerializer AtPath(std::filesystem::path filePath);

    const std::filesystem::path& FilePath() const { return filePath; }
    std::filesystem::path BackupPath() const;
    bool Exists() const;

    /// Replaces the file's whole content with the two lines of `jsonFile`.
    /// Throws SaveWriteError when the file could not be written, or when the two
    /// lines would be over MAX_FILE_BYTES (the file is then left as it was).
    void Write(std::string_view jsonFile) const;
    /// The same with the two lines PrepareText made already (no cipher work: safe
    /// on a thread of its own).
    void WritePrepared(std::string_view text) const;
    /// "" when the file does not exist; otherwise the plain text. Throws
    /// SaveFileError (hash mismatch: the path followed by " corrupted"; or a
    /// CipherError; or Unreadable / TooLarge); SaveAccessError when the file is
    /// there but may not be opened or is not a regular file.
    std::string Read() const;

    /// The two lines Write would put in a file.
    static std::string PrepareText(std::string_view jsonFile);
    /// Decodes PrepareText's two lines; hash mismatch: "Text resource corrupted".
    static std::string ReadText(std::string_view sourceFile);

    /// SHA-1 of the bytes of `data` as SHA1BytesToString gives it.
    static std::string SHA1ComputeHashToString(std::string_view data);
    /// Two hex digits per byte, lower case, no separators.
    static std::string SHA1BytesToString(std::span<const std::uint8_t> bytes);
    /// Both trimmed of surrounding white space, then compared exactly (case matters).
    static bool SHA1CompareHashes(std::string_view remote, std::string_view local);

    /// The cipher password and the hash suffix (SaveCipherSettings).
    static const std::string& GetHeaderName();
    static const std::string& GetPanelName();

  private:
    explicit FileSerializer(std::filesystem::path path) : filePath(std::move(path)) {}
    static std::string Decode(std::string_view content, const std::string& corruptMessage);

    std::filesystem::path filePath;
};

}  // namespace ZUM::Saves
