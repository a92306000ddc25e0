// The two-line save format: hash line rules, line ends, every damaged form and
// the error it raises, the SHA-1 helpers and B64X.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/Assert.h"
#include "engine/crypto/Sha1.h"
#include "saves/AES.h"
#include "saves/B64X.h"
#include "saves/FileSerializer.h"
#include "saves/SaveErrors.h"
#include "saves/SaveTestSupport.h"

namespace {

using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::WriteFile;
using ZUM::Saves::CipherError;
using ZUM::Saves::FileSerializer;
using ZUM::Saves::SaveDamage;
using ZUM::Saves::SaveFileError;

// Writes saves into the fixture's folder, then reads them back whole, reformatted or damaged. The
// first line is the SHA-1, in lower-case hex, of the cipher line joined by "|" to the panel name;
// the second is the Base64 cipher text. Reading checks the file size first, then deciphers, and
// reports a hash mismatch when the cipher line itself could be deciphered. Key derivation needs
// the installed cipher settings, so tests that uninstall them first put down whatever file they
// need.
const std::string JSON = R"({"gameVersion":"1.0.0","n":[1,2,3]})";

/// Length of the cipher line for `plain`.
std::size_t AES_Length(const std::string& plain) {
    return ZUM::Saves::AES::Encrypt(plain, FileSerializer::GetHeaderName()).size();
}

class FileSerializerTest : public SaveFileTest {
  protected:
    // A new serializer on each call, so a Read after a Write takes its text from the file and not
    // from a kept object. The empty user directory means the save folder itself.
    FileSerializer Save() const { return FileSerializer("GAMESAVE.json", ""); }
    /// The two lines of a good file for JSON.
    std::pair<std::string, std::string> Lines(const std::string& text = JSON) const {
        const std::string two = FileSerializer::PrepareText(text);
        const auto nl = two.find('\n');
        // The 2 stands for the line ends after the hash and after the cipher. JSON has 35 bytes,
        // padded to 48, which is 64 Base64 letters: the text is 106 long, nl is 40, and 106 - 40 -
        // 2 = 64.
        return {two.substr(0, nl), two.substr(nl + 1, two.size() - nl - 2)};
    }
};

TEST_F(FileSerializerTest, WritesTheHashLineAndTheCipherLineAndReadsThemBack) {
    Save().Write(JSON);
    const std::string bytes = ReadFile(env.SaveFile());
    const auto [hash, cipher] = Lines();
    EXPECT_EQ(bytes, hash + "\n" + cipher + "\n");
    // The hash covers the cipher line, not the plain text, so it can be recomputed here from the
    // line as it stands in the file.
    EXPECT_EQ(hash, engine::crypto::Sha1Hex(cipher + "|" + FileSerializer::GetPanelName()));
    EXPECT_EQ(hash.size(), 40u);
    EXPECT_EQ(Save().Read(), JSON);
    EXPECT_EQ(Save().FilePath(), env.SaveFile());
}

TEST_F(FileSerializerTest, AnEmptyTextHasAnEmptyCipherLineAndReadsAsEmpty) {
    Save().Write("");
    // With no cipher text the hash covers just "|" and the panel name. The two line ends close the
    // hash line and the empty cipher line.
    EXPECT_EQ(ReadFile(env.SaveFile()),
              engine::crypto::Sha1Hex("|" + FileSerializer::GetPanelName()) + "\n\n");
    EXPECT_EQ(Save().Read(), "");
}

TEST_F(FileSerializerTest, AMissingFileReadsAsEmpty) {
    // A missing file is not damage, unlike a file of zero bytes, which the damage cases below
    // expect to raise Undecipherable.
    EXPECT_EQ(Save().Read(), "");
}

TEST_F(FileSerializerTest, PaddingGivesWholeBlocksAndTrailingZerosAreDropped) {
    // A full block gets no extra padding: 16 bytes become 24 Base64 letters. One byte more is
    // filled up to 32 bytes, which become 44.
    EXPECT_EQ(AES_Length(std::string(16, 'a')), 24u);
    EXPECT_EQ(AES_Length(std::string(17, 'a')), 44u);
    // The zeros are appended one by one because a literal containing them would be cut at the
    // first. Once enciphered they look the same as padding, so a text that ends in zero bytes
    // loses them.
    const std::string withNul = std::string("abc") + '\0' + '\0';
    EXPECT_EQ(FileSerializer::ReadText(FileSerializer::PrepareText(withNul)), "abc");
    const std::string utf8 = "{\"name\":\"\xC5\xBC\xC3\xB3\xC5\x82w\"}";
    EXPECT_EQ(FileSerializer::ReadText(FileSerializer::PrepareText(utf8)), utf8);
}

// The lambdas capture nothing, so they convert to plain function pointers.
struct LineEndCase {
    const char* name;
    std::string (*make)(const std::string& hash, const std::string& cipher);
};

TEST_F(FileSerializerTest, AcceptsEveryLineEndAndSpacesAroundTheHash) {
    const auto [hash, cipher] = Lines();
    const LineEndCase cases[] = {
        {"LF", [](const std::string& h, const std::string& c) { return h + "\n" + c + "\n"; }},
        {"CRLF",
         [](const std::string& h, const std::string& c) { return h + "\r\n" + c + "\r\n"; }},
        {"CR", [](const std::string& h, const std::string& c) { return h + "\r" + c + "\r"; }},
        {"no final end", [](const std::string& h, const std::string& c) { return h + "\n" + c; }},
        {"spaces",
         [](const std::string& h, const std::string& c) { return "  " + h + " \t\n" + c + "\n"; }},
        {"byte-order mark",
         [](const std::string& h, const std::string& c) {
             return "\xEF\xBB\xBF" + h + "\n" + c + "\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(env.SaveFile(), c.make(hash, cipher));
        EXPECT_EQ(Save().Read(), JSON);
    }
}

// The name becomes the end of the GoogleTest test name, so it must be unique and hold just
// letters, digits or underscores.
struct DamageCase {
    const char* name;
    std::string (*make)(const std::string& hash, const std::string& cipher);
    SaveDamage damage;
};

class FileSerializerDamage : public FileSerializerTest,
                             public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FileSerializerDamage, RaisesTheDocumentedError) {
    const auto [hash, cipher] = Lines();
    WriteFile(env.SaveFile(), GetParam().make(hash, cipher));
    try {
        Save().Read();
        FAIL() << "read a damaged file";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Damage(), GetParam().damage) << e.what();
        // A hash mismatch names the file in its text, while the undecipherable forms throw
        // CipherError. Both are caught as SaveFileError, so a caller needs one handler.
        if (GetParam().damage == SaveDamage::HashMismatch) {
            EXPECT_EQ(std::string(e.what()), env.SaveFile().string() + " corrupted");
        } else {
            EXPECT_NE(dynamic_cast<const CipherError*>(&e), nullptr);
        }
    }
}

std::string Upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A missing second line and an empty one differ: the hash with a single line end is
// Undecipherable, but with two line ends the empty cipher line deciphers to nothing and fails on
// the hash. "\r\r\n" gives the same result, as the first "\r" ends the hash line and "\r\n" ends
// an empty second one, so the real cipher line comes third. With the lines swapped, the 40 hash
// letters decode as Base64 to 30 bytes, which is no whole number of 16-byte blocks.
INSTANTIATE_TEST_SUITE_P(
    Forms, FileSerializerDamage,
    ::testing::Values(
        DamageCase{"WrongHash",
                   [](const std::string& h, const std::string& c) {
                       std::string w = h;
                       // Swaps in another valid hex digit that is sure to differ, so the line
                       // keeps its form and just its value is wrong.
                       w[5] = w[5] == '0' ? '1' : '0';
                       return w + "\n" + c + "\n";
                   },
                   SaveDamage::HashMismatch},
        DamageCase{
            "UpperCaseHash",
            [](const std::string& h, const std::string& c) { return Upper(h) + "\n" + c + "\n"; },
            SaveDamage::HashMismatch},
        DamageCase{"EditedCipherStillDeciphers",
                   [](const std::string& h, const std::string& c) {
                       std::string w = c;
                       // The new letter is in the Base64 alphabet and the length stays the same,
                       // so deciphering succeeds with wrong text and the hash alone reveals the
                       // edit.
                       w[3] = w[3] == 'A' ? 'B' : 'A';
                       return h + "\n" + w + "\n";
                   },
                   SaveDamage::HashMismatch},
        DamageCase{"BadBase64",
                   [](const std::string& h, const std::string& c) {
                       // "*" is outside the Base64 alphabet. The hash no longer fits either, yet
                       // Undecipherable is expected, so deciphering has to come before the hash
                       // verdict.
                       return h + "\n" + c.substr(0, 10) + "*" + c.substr(11) + "\n";
                   },
                   SaveDamage::Undecipherable},
        DamageCase{"NotWholeBlocks",
                   [](const std::string& h, const std::string&) {
                       // The letters are valid Base64, so it is the decoded length that fails: it
                       // does not fill whole 16-byte blocks.
                       return h +
                              "\nAAAAAAAAAAAAAAAAAAAAAAAA"
                              "AAAA\n";
                   },
                   SaveDamage::Undecipherable},
        DamageCase{"TruncatedCipherLine",
                   [](const std::string& h, const std::string& c) {
                       // Also drops the final line end. 64 - 7 = 57 letters remain, which is not a
                       // multiple of four.
                       return h + "\n" + c.substr(0, c.size() - 7);
                   },
                   SaveDamage::Undecipherable},
        DamageCase{"TruncatedAfterTheHash",
                   [](const std::string& h, const std::string&) { return h + "\n"; },
                   SaveDamage::Undecipherable},
        DamageCase{"TruncatedInTheHash",
                   [](const std::string& h, const std::string&) { return h.substr(0, 12); },
                   SaveDamage::Undecipherable},
        DamageCase{"Empty", [](const std::string&, const std::string&) { return std::string(); },
                   SaveDamage::Undecipherable},
        DamageCase{"LinesSwapped",
                   [](const std::string& h, const std::string& c) { return c + "\n" + h + "\n"; },
                   SaveDamage::Undecipherable},
        DamageCase{
            "StrayCarriageReturnMakesAnEmptySecondLine",
            [](const std::string& h, const std::string& c) { return h + "\r\r\n" + c + "\n"; },
            SaveDamage::HashMismatch},
        DamageCase{"EmptyCipherLineWithTheHashOfAnother",
                   [](const std::string& h, const std::string&) { return h + "\n\n"; },
                   SaveDamage::HashMismatch}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FileSerializerTest, AHugeFileIsRefusedBeforeAnyKeyDerivation) {
    { std::ofstream out(env.SaveFile(), std::ios::binary); }
    // Extends the empty file to one byte over the limit without writing a megabyte of data.
    ASSERT_EQ(::truncate(env.SaveFile().c_str(), FileSerializer::MAX_FILE_BYTES + 1), 0);
    // Without cipher settings any key derivation would raise SaveSetupError instead.
    ZUM::Saves::SaveCipherSettings::Uninstall();
    try {
        Save().Read();
        FAIL();
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Damage(), SaveDamage::TooLarge);
        EXPECT_NE(std::string(e.what()).find(" corrupted"), std::string::npos);
    }
}

// The writer never puts down what the reader would refuse as damaged: a record
// that encodes past the read limit is refused and the good file stays.
TEST_F(FileSerializerTest, AWriteOverTheReadLimitIsRefusedAndTheOldFileKept) {
    Save().Write(JSON);
    // The second write uses a different text, so that a backup beside the save can be compared as
    // well.
    Save().Write(JSON + " ");
    const std::string before = ReadFile(env.SaveFile());
    const std::string backup = ReadFile(env.BackupFile());
    // 819200 bytes become 1092268 Base64 letters; with the 40-letter hash and two line ends that
    // is 1092310 bytes, above the limit of 1048576.
    const std::string huge(std::size_t{800} * 1024, 'x');  // about 1.07 MB once enciphered
    ASSERT_GT(FileSerializer::PrepareText(huge).size(), FileSerializer::MAX_FILE_BYTES);
    try {
        Save().Write(huge);
        FAIL() << "an over-large save was written";
    } catch (const ZUM::Saves::SaveWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("over the 1048576-byte limit"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(env.SaveFile().string()), std::string::npos);
    }
    // The size must be checked before either file is touched, or a refused write would already
    // have replaced the backup.
    EXPECT_EQ(ReadFile(env.SaveFile()), before);
    EXPECT_EQ(ReadFile(env.BackupFile()), backup);
    EXPECT_EQ(Save().Read(), JSON + " ");
    // Just under the limit is written and read back.
    std::string largest(std::size_t{700} * 1024, 'y');
    Save().Write(largest);
    EXPECT_EQ(Save().Read(), largest);
}

TEST_F(FileSerializerTest, AResourceFailingItsHashRaisesTextResourceCorrupted) {
    auto [hash, cipher] = Lines();
    hash[0] = hash[0] == 'a' ? 'b' : 'a';
    try {
        // ReadText gets the text itself and knows no path, so its message is a fixed one instead
        // of the file name with " corrupted".
        FileSerializer::ReadText(hash + "\n" + cipher + "\n");
        FAIL();
    } catch (const SaveFileError& e) {
        EXPECT_STREQ(e.what(), "Text resource corrupted");
    }
    EXPECT_EQ(FileSerializer::ReadText(FileSerializer::PrepareText(JSON)), JSON);
}

TEST_F(FileSerializerTest, WithoutCipherSettingsNothingIsReadOrWritten) {
    // A good file has to exist before the settings go, because a missing file reads as empty and
    // would not show that they are needed.
    Save().Write(JSON);
    ZUM::Saves::SaveCipherSettings::Uninstall();
    EXPECT_THROW(Save().Read(), ZUM::Saves::SaveSetupError);
    EXPECT_THROW(Save().Write(JSON), ZUM::Saves::SaveSetupError);
}

TEST(FileSerializerNoFolder, RefusesToWorkWithoutAConfiguredFolder) {
    // Uses plain TEST without the fixture, so no save folder has been set up and the constructor
    // itself throws.
    EXPECT_THROW(FileSerializer("GAMESAVE.json", ""), ZUM::Saves::SaveSetupError);
}

TEST_F(FileSerializerTest, AUserDirectoryIsASubfolderMadeOnDemand) {
    FileSerializer f("GAMESAVE.json", "abc123");
    EXPECT_EQ(f.FilePath(), env.folder / "abc123/GAMESAVE.json");
    // The constructor creates the folder; nothing has been written yet.
    EXPECT_TRUE(std::filesystem::is_directory(env.folder / "abc123"));
}

// A name that is a path is refused in every build. The recording assert handler
// stands in for a release build: the failure is reported, then the caller goes on.
struct PathName {
    const char* filename;
    const char* userDirectory;
};

class FileSerializerPathName : public FileSerializerTest,
                               public ::testing::WithParamInterface<PathName> {};

TEST_P(FileSerializerPathName, IsRefusedBeforeAnyFileIsTouched) {
    int failures = 0;
    auto previous =
        engine::SetAssertHandler([&](std::string_view, const char*, int) { ++failures; });
    // Both signals are required: the assert reports the mistake once, and the exception stops the
    // caller even where the assert lets it go on.
    EXPECT_THROW(FileSerializer(GetParam().filename, GetParam().userDirectory),
                 ZUM::Saves::SaveSetupError);
    // The handler refers to the local counter, so it must be replaced before this test returns.
    engine::SetAssertHandler(previous);
    EXPECT_EQ(failures, 1);
}

// Each pair has one bad part and one acceptable one, so the refusal can be traced to a single
// argument. The backslash counts as a separator too, and an empty file name is refused although an
// empty user directory is allowed.
INSTANTIATE_TEST_SUITE_P(
    NotPlain, FileSerializerPathName,
    ::testing::Values(PathName{"../escape.json", ""}, PathName{"/tmp/escape.json", ""},
                      PathName{"sub/escape.json", ""}, PathName{"sub\\escape.json", ""},
                      PathName{"..", ""}, PathName{".", ""}, PathName{"", ""},
                      PathName{"escape.json", ".."}, PathName{"escape.json", "../sub"},
                      PathName{"escape.json", "/tmp"}));

TEST(Sha1Helpers, FormatAndCompareAsTheFormatDefines) {
    const std::uint8_t bytes[] = {0xAB, 0x01};
    // Each byte gives two lower-case digits; without the leading zero 0x01 would shorten the text
    // to "ab1".
    EXPECT_EQ(FileSerializer::SHA1BytesToString(bytes), "ab01");
    EXPECT_EQ(FileSerializer::SHA1ComputeHashToString("abc"),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Blanks and a carriage return around the hash are ignored, which is what lets files with
    // spaces or CRLF ends pass. Letter case and inner spaces still count.
    EXPECT_TRUE(FileSerializer::SHA1CompareHashes(" ab01\r", "ab01"));
    EXPECT_FALSE(FileSerializer::SHA1CompareHashes("AB01", "ab01"));
    EXPECT_FALSE(FileSerializer::SHA1CompareHashes("ab 01", "ab01"));
}

TEST(B64X, RoundTripsAnyTextWithAnyNonEmptyKey) {
    for (const std::string s : {"", "a", "hello world", "\xC5\xBC\xC3\xB3\xC5\x82w"}) {
        // One key is shorter than most of the texts and has to be reused along them; the other is
        // longer than each text and is used in part.
        for (const std::string k : {"k", "a longer key than the text"}) {
            EXPECT_EQ(ZUM::Saves::B64X::Decrypt(ZUM::Saves::B64X::Encrypt(s, k), k), s);
        }
    }
    // The two bytes 0x40 and 0x43 fill three Base64 letters, and "=" pads the group to four.
    EXPECT_EQ(ZUM::Saves::B64X::Encrypt("AB", "\x01"), "QEM=");  // 'A'^1='@', 'B'^1='C'
    EXPECT_THROW(ZUM::Saves::B64X::Encrypt("a", ""), std::invalid_argument);
    EXPECT_THROW(ZUM::Saves::B64X::Decrypt("***", "k"), std::invalid_argument);
}

}  // namespace
