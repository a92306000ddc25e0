/*
 * Turns plain text into a hash line and a cipher line and back, and moves those two lines to and
 * from disk. Writing goes from Write through PrepareText to WritePrepared; Read and ReadText both
 * end in Decode, so save files and shipped resources pass the same checks. Both directions build
 * the hash with HashOf and take the password and suffix from SaveCipherSettings, which must be
 * installed before any text is encoded or decoded.
 */
#include "saves/FileSerializer.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>

#include "engine/core/Assert.h"
#include "engine/crypto/Sha1.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "saves/AES.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveErrors.h"
#include "saves/SaveLocation.h"

namespace ZUM::Saves {

namespace {

/// A name that stays inside the folder it is joined to: not empty, not "." or
/// "..", no separator (so neither absolute nor a path), no NUL.
bool PlainName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set of refused characters; a view made from the
    // bare literal would end before it. "a/b" and ".." are refused, while "..a" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

/// Next line as a text reader gives it: up to LF, CR LF or CR; none at the end.
std::optional<std::string_view> NextLine(std::string_view& rest) {
    // No text left means no line, which is not the same as an empty line: "\n" gives "" once and
    // nothing on the next call. Decode relies on this to tell a missing cipher line from an empty
    // one.
    if (rest.empty()) return std::nullopt;
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        std::string_view line = rest;
        rest = {};
        return line;
    }
    std::string_view line = rest.substr(0, end);
    std::size_t skip = 1;
    // CR LF counts as one line end: in "ab\r\ncd" end is 2 and skip is 2, which leaves "cd". With
    // a skip of 1 the LF would come back as an extra empty line, and Decode would take that for
    // the cipher line.
    if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') skip = 2;
    rest.remove_prefix(end + skip);
    return line;
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t b = s.find_first_not_of(SPACE);
    if (b == std::string_view::npos) return {};
    // A non-space character exists at this point, so the backward search finds one too. For " ab "
    // b is 1 and the last index is 2, giving length 2.
    return s.substr(b, s.find_last_not_of(SPACE) - b + 1);
}

// Hashes the Base64 line as it is stored, not the plain text. PrepareText and Decode share this,
// so changing the separator or the order makes existing files fail with HashMismatch.
std::string HashOf(std::string_view cipherLine) {
    std::string hashed;
    const std::string& suffix = FileSerializer::GetPanelName();
    hashed.reserve(cipherLine.size() + 1 + suffix.size());
    hashed.append(cipherLine).append("|").append(suffix);
    return FileSerializer::SHA1ComputeHashToString(hashed);
}

}  // namespace

FileSerializer::FileSerializer(std::string_view filename, std::string_view userDirectory) {
    // Refused in every build: a path here would read or write outside the data folder.
    if (!VANTLE_CHECK(PlainName(filename) && (userDirectory.empty() || PlainName(userDirectory)),
                      "FileSerializer: file name and user directory must be plain names, not "
                      "paths"))
        throw SaveSetupError(
            fmt::format("the save name \"{}\" (folder \"{}\") is a path, not a plain name; "
                        "saves are not read or written",
                        filename, userDirectory));
    if (!SaveLocation::Configured())
        throw SaveSetupError(
            "the persistent data folder is not configured; saves are not read "
            "or written");
    std::filesystem::path folder = SaveLocation::PersistentDataFolder();
    if (!userDirectory.empty()) {
        folder /= std::string(userDirectory);
        std::error_code ec;
        // A folder that already exists is no error, so this can run on every construction.
        std::filesystem::create_directories(folder, ec);
    }
    filePath = folder / std::string(filename);
}

// Uses the private constructor, so the plain-name and data-folder checks do not apply and no
// folder is created.
FileSerializer FileSerializer::AtPath(std::filesystem::path path) {
    return FileSerializer(std::move(path));
}

std::filesystem::path FileSerializer::BackupPath() const {
    std::filesystem::path p = filePath;
    // += extends the file name itself, where /= would add a path level: "GAMESAVE.json" becomes
    // "GAMESAVE.json.bak". WritePrepared passes the same suffix, so both name the same backup.
    p += BACKUP_SUFFIX;
    return p;
}

bool FileSerializer::Exists() const {
    // With an error code, exists returns false instead of throwing when the status cannot be
    // determined, so false alone does not prove the file is absent.
    std::error_code ec;
    return std::filesystem::exists(filePath, ec);
}

std::string FileSerializer::PrepareText(std::string_view jsonFile) {
    const std::string cipher = AES::Encrypt(jsonFile, GetHeaderName());
    std::string text;
    // 43 covers the 40 hash digits and two line feeds, with one byte to spare.
    text.reserve(cipher.size() + 43);
    text.append(HashOf(cipher)).append("\n").append(cipher).append("\n");
    return text;
}

void FileSerializer::Write(std::string_view jsonFile) const {
    WritePrepared(PrepareText(jsonFile));
}

void FileSerializer::WritePrepared(std::string_view text) const {
    // A file Read would refuse must never replace one it accepts.
    if (text.size() > MAX_FILE_BYTES)
        throw SaveWriteError(
            fmt::format("{} not written: it would be {} bytes, over the {}-byte limit of what "
                        "is read back; the previous file is kept",
                        filePath.string(), text.size(), MAX_FILE_BYTES));
    engine::WriteResult r = engine::WriteFileAtomically(
        filePath, text, engine::AtomicWriteOptions::WithBackup(BACKUP_SUFFIX));
    if (!r) throw SaveWriteError(r.error);
}

// The order of the checks decides the error kind: a missing or undecipherable cipher line throws
// before the hash is compared, so HashMismatch means the line did decipher.
std::string FileSerializer::Decode(std::string_view content, const std::string& corruptMessage) {
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);  // a UTF-8 byte-order mark
    std::optional<std::string_view> storedHash = NextLine(content);
    std::optional<std::string_view> cipherLine = NextLine(content);
    // Only a missing line is refused. An empty one is the valid form of "", which Encrypt turns
    // into "".
    if (!cipherLine) throw CipherError("the cipher-text line is missing");
    std::string plain = AES::Decrypt(*cipherLine, GetHeaderName());
    if (!storedHash || !SHA1CompareHashes(HashOf(*cipherLine), *storedHash))
        throw SaveFileError(SaveDamage::HashMismatch, corruptMessage);
    return plain;
}

std::string FileSerializer::Read() const {
    engine::ReadResult r = engine::ReadFileLimited(filePath, MAX_FILE_BYTES);
    switch (r.status) {
        case engine::ReadStatus::Missing:
            // A missing file and a stored empty text both give ""; a caller that must tell them
            // apart has to ask Exists.
            return {};
        case engine::ReadStatus::TooLarge:
            throw SaveFileError(SaveDamage::TooLarge,
                                fmt::format("{} corrupted: {} bytes is over the {}-byte limit",
                                            filePath.string(), r.size, MAX_FILE_BYTES));
        case engine::ReadStatus::Failed:
            throw SaveFileError(SaveDamage::Unreadable,
                                fmt::format("cannot read {}: {}", filePath.string(), r.error));
        case engine::ReadStatus::Denied:
        case engine::ReadStatus::NotRegular:
            // SaveAccessError does not derive from SaveFileError, so a handler that recovers from
            // damaged files does not catch it and the file stays untouched.
            throw SaveAccessError(fmt::format("cannot open {}: {}", filePath.string(), r.error));
        case engine::ReadStatus::Ok:
            break;
    }
    return Decode(r.bytes, filePath.string() + " corrupted");
}

std::string FileSerializer::ReadText(std::string_view sourceFile) {
    // Applies the limit Read has for files to text already in memory, before any deciphering or
    // hashing.
    if (sourceFile.size() > MAX_FILE_BYTES)
        throw SaveFileError(SaveDamage::TooLarge, "Text resource corrupted");
    return Decode(sourceFile, "Text resource corrupted");
}

std::string FileSerializer::SHA1ComputeHashToString(std::string_view data) {
    const engine::crypto::Sha1Digest d = engine::crypto::Sha1(data);
    return SHA1BytesToString(d);
}

std::string FileSerializer::SHA1BytesToString(std::span<const std::uint8_t> bytes) {
    return engine::crypto::HexLower(bytes.data(), bytes.size());
}

bool FileSerializer::SHA1CompareHashes(std::string_view remote, std::string_view local) {
    return Trim(remote) == Trim(local);
}

const std::string& FileSerializer::GetHeaderName() {
    return SaveCipherSettings::Current().password;
}
const std::string& FileSerializer::GetPanelName() {
    return SaveCipherSettings::Current().hashSuffix;
}

}  // namespace ZUM::Saves
