// Checks what the browser build's toolchain fill-ins (cmake/web/include) and
// its single-threaded runtime give the game, run under Node by
// tools/web-test/run.sh: floating-point from_chars/to_chars as the standard
// has them, standard coroutines, and a future that is polled before its value
// is set (the browser HTTP client's PendingHttpRequest) answering at once.
#include <charconv>
#include <chrono>
#include <coroutine>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <system_error>

namespace {

int failures = 0;

// Prints failures only; the summary line in main covers a run that passes.
void Expect(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

void CheckFromChars() {
    struct Case {
        const char* text;
        std::errc error;
        // Characters read before parsing stopped: "3e2x" stops at the x after 3, and "1e999" is
        // consumed whole although its value does not fit.
        std::size_t consumed;
        double value;
    };
    const Case cases[] = {
        {"1.5", std::errc(), 3, 1.5},
        {"-0.25", std::errc(), 5, -0.25},
        {"3e2x", std::errc(), 3, 300.0},
        {"0x1p3", std::errc(), 1, 0.0},  // no hex in the general format: "0", then stop
        {"-0x10", std::errc(), 2, -0.0},
        {"+1", std::errc::invalid_argument, 0, 0.0},
        {" 1", std::errc::invalid_argument, 0, 0.0},
        {"", std::errc::invalid_argument, 0, 0.0},
        {"abc", std::errc::invalid_argument, 0, 0.0},
        {"1e999", std::errc::result_out_of_range, 5, 0.0},
    };
    for (const Case& c : cases) {
        double value = 0;
        // from_chars takes an end pointer and does not look for a terminating null.
        const char* end = c.text + std::strlen(c.text);
        const auto [ptr, ec] = std::from_chars(c.text, end, value);
        const std::string what = std::string("from_chars(\"") + c.text + "\")";
        Expect(ec == c.error, what + " error");
        // The end position is compared when a number was recognised, even one out of range; the
        // value only when it was stored.
        if (ec == std::errc() || ec == std::errc::result_out_of_range)
            Expect(static_cast<std::size_t>(ptr - c.text) == c.consumed, what + " consumed");
        if (ec == std::errc()) Expect(value == c.value, what + " value");
    }
    float narrow = 0;
    // Fits a double but exceeds the largest float, about 3.4e38, so the float overload must apply
    // its own range.
    const char* big = "1e40";
    Expect(std::from_chars(big, big + 4, narrow).ec == std::errc::result_out_of_range,
           "from_chars(float) out of range");
}

void CheckToChars() {
    // Includes a fraction with no exact binary form, 2^24, a small negative number and the largest
    // finite float.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777216.0f, -2.5e-8f, 3.4028235e38f};
    for (float f : floats) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
        float back = 0;
        std::from_chars(buffer, end, back);
        // The string is built from both pointers because to_chars writes no terminating null.
        Expect(ec == std::errc() && back == f, "to_chars(float) reads back: " + std::string(buffer, end));
    }
    // "0.125" needs five characters, so two cannot hold it.
    char tiny[2];
    Expect(std::to_chars(tiny, tiny + 2, 0.125f).ec == std::errc::value_too_large,
           "to_chars refuses a buffer too small");
    char buffer[32];
    // The stored float is slightly more than 0.1, yet "0.1" is enough to read the same float back,
    // so no further digits may appear.
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, 0.1f);
    Expect(std::string(buffer, shortest.ptr) == "0.1", "to_chars(0.1f) is the shortest text");
}

// A minimal coroutine type. It has no destructor that frees the frame, so whoever holds the handle
// must destroy it.
struct Task {
    struct promise_type {
        int value = 0;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not start until the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() and the promise's value can still
        // be read.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(int v) { value = v; }
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Task Twice(int x) {
    co_await std::suspend_always{};
    co_return 2 * x;
}

void CheckCoroutines() {
    Task task = Twice(21);
    // Leaves the initial suspension. The second resume runs co_return, which stores 2 * 21 = 42 in
    // the promise.
    task.handle.resume();  // to the co_await
    task.handle.resume();  // to the end
    Expect(task.handle.done() && task.handle.promise().value == 42, "a coroutine runs to its value");
    // Must come after the value is read, since the promise lives inside the frame.
    task.handle.destroy();
}

void CheckPolledFuture() {
    std::promise<int> promise;
    std::future<int> future = promise.get_future();
    // A zero wait asks for the state without blocking, which matters where no other thread could
    // set the value.
    Expect(future.wait_for(std::chrono::seconds(0)) == std::future_status::timeout,
           "a future without its value reports it is not ready");
    promise.set_value(7);
    // get() runs only once the future is ready, so it cannot block.
    Expect(future.wait_for(std::chrono::seconds(0)) == std::future_status::ready && future.get() == 7,
           "a future with its value is ready");
}

}  // namespace

int main() {
    CheckFromChars();
    CheckToChars();
    CheckCoroutines();
    CheckPolledFuture();
    std::printf("toolchain-check: %s\n", failures ? "failures above" : "all passed");
    // Every group has run by now, so a non-zero exit covers failures from any of them.
    return failures ? 1 : 0;
}
