// The browser's form: the page has one thread, so every write is made at once.
#include "saves/SaveWriter.h"

#include <utility>

namespace ZUM::Saves {

struct SaveWriter::State {
    std::uint64_t nextTicket = 1;
    Result last;
};

namespace {
std::function<void()> g_saveWriterBeforeWrite;
}  // namespace

SaveWriter::SaveWriter() : state_(new State) {}

SaveWriter::~SaveWriter() {
    delete state_;
}

SaveWriter& SaveWriter::Shared() {
    static SaveWriter writer;
    return writer;
}

std::uint64_t SaveWriter::Submit(const FileSerializer& file, std::string_view json) {
    const std::uint64_t ticket = state_->nextTicket++;
    if (g_saveWriterBeforeWrite) g_saveWriterBeforeWrite();
    std::string error;
    try {
        file.Write(json);  // enciphers and writes, as the desktop form does in two steps
    } catch (const std::exception& e) {
        error = e.what();
    }
    state_->last = {ticket, std::move(error)};
    return ticket;
}

void SaveWriter::Flush() {}

SaveWriter::Result SaveWriter::LastFinished() const {
    return state_->last;
}

void SaveWriter::SetInBackground(bool) {}

void SaveWriter::SetBeforeWrite(std::function<void()> hook) {
    g_saveWriterBeforeWrite = std::move(hook);
}

}  // namespace ZUM::Saves
