#include "saves/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace ZUM::Saves {

namespace {

std::atomic<bool> g_saveWriterInBackground{true};
std::mutex g_saveWriterHookMutex;
std::function<void()> g_saveWriterBeforeWrite;

struct SaveWriteJob {
    FileSerializer file;
    std::string text;  // the two lines, enciphered already
    std::uint64_t ticket;
};

/// Writes one job; "" or why it failed.
std::string WriteSaveJob(const SaveWriteJob& job) {
    std::function<void()> hook;
    {
        std::lock_guard lock(g_saveWriterHookMutex);
        hook = g_saveWriterBeforeWrite;
    }
    if (hook) hook();
    try {
        job.file.WritePrepared(job.text);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

struct SaveWriter::State {
    mutable std::mutex mutex;
    std::condition_variable wake;  // a job came, or the writer is to stop
    std::condition_variable idle;  // the queue emptied and nothing is being written
    std::deque<SaveWriteJob> queue;
    bool writing = false;
    bool stopping = false;
    std::uint64_t nextTicket = 1;
    Result last;
    std::thread thread;

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and everything is written
            SaveWriteJob job = std::move(queue.front());
            queue.pop_front();
            writing = true;
            lock.unlock();
            std::string error = WriteSaveJob(job);
            lock.lock();
            writing = false;
            last = {job.ticket, std::move(error)};
            if (queue.empty()) idle.notify_all();
        }
    }
};

SaveWriter::SaveWriter() : state_(new State) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    if (state_->thread.joinable()) state_->thread.join();  // writes what is queued first
    delete state_;
}

SaveWriter& SaveWriter::Shared() {
    static SaveWriter writer;
    return writer;
}

std::uint64_t SaveWriter::Submit(const FileSerializer& file, std::string_view json) {
    // Enciphered here, on the caller's thread: the cipher's key cache and the crypto
    // library's per-thread state stay with the main thread.
    std::string text = FileSerializer::PrepareText(json);
    std::unique_lock lock(state_->mutex);
    const std::uint64_t ticket = state_->nextTicket++;
    if (!g_saveWriterInBackground) {
        // At once, after whatever the thread still has in hand.
        state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->writing; });
        std::string error = WriteSaveJob({file, std::move(text), ticket});
        state_->last = {ticket, std::move(error)};
        return ticket;
    }
    // A text for the same file that has not begun gives way to the newer state (there
    // is at most one: each one queued replaced the one before it).
    const auto queued =
        std::find_if(state_->queue.begin(), state_->queue.end(),
                     [&](const SaveWriteJob& j) { return j.file.FilePath() == file.FilePath(); });
    if (queued != state_->queue.end()) {
        queued->text = std::move(text);
        queued->ticket = ticket;
    } else {
        state_->queue.push_back({file, std::move(text), ticket});
    }
    if (!state_->thread.joinable()) state_->thread = std::thread([s = state_] { s->Run(); });
    lock.unlock();
    state_->wake.notify_one();
    return ticket;
}

void SaveWriter::Flush() {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->writing; });
}

SaveWriter::Result SaveWriter::LastFinished() const {
    std::lock_guard lock(state_->mutex);
    return state_->last;
}

void SaveWriter::SetInBackground(bool background) {
    g_saveWriterInBackground = background;
}

void SaveWriter::SetBeforeWrite(std::function<void()> hook) {
    std::lock_guard lock(g_saveWriterHookMutex);
    g_saveWriterBeforeWrite = std::move(hook);
}

}  // namespace ZUM::Saves
