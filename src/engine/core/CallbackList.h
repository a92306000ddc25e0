// Callback lists with registration identity: event-bus channels, editor-bound
// callback lists (a button's click list, a listener's list) and anything else
// that calls a list of handlers.
//
// - A Callback made with Bind(object, &Class::Method) carries an identity
//   (the object and the member function). Removing with a freshly bound
//   callback for the same object and method removes every registration with
//   that identity. A plain function or lambda is anonymous: it can only be
//   removed through the Connection that Add returned.
// - When the subscriber is an engine Lifetime (a component or object), the
//   registration follows its liveness: once it is destroyed it is never called
//   again, and the list drops it at the next convenient point.
// - Invoke calls, in the order they were added, the registrations present when
//   it began. One removed during the walk is not called if not yet reached; one
//   added during the walk waits for the next Invoke. Invoke may be re-entered
//   (a handler may invoke the same list). Exceptions from handlers pass to the
//   caller; the list stays consistent.
// - Connection is a weak handle to one registration; ScopedConnection removes
//   it when it goes out of scope (RAII subscriptions). Both are safe after the
//   list itself is gone.
// - Copying a list copies its registrations as new ones (connections keep
//   referring to the original's); main thread only, like everything else.
// - Copies of templates: a list on a copied component still calls the
//   template's subscribers until its owner calls RemapReferences(map) from its
//   own RemapReferences; then every Bind(object, method) whose object was copied
//   with it calls the copy instead (as a scene editor's bound calls do).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class ReferenceRemapper;

namespace detail {
/// The copy `map` made of `original` (a component or an object), or nullptr when it made none.
Lifetime* RemappedTarget(const ReferenceRemapper& map, const Lifetime* original);
}  // namespace detail

/// Who registered a callback: the subscriber's address and the member function it
/// bound. Default-constructed identities are anonymous and match nothing.
class CallbackIdentity {
  public:
    CallbackIdentity() = default;

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static CallbackIdentity Of(const T& subscriber, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer larger than expected");
        CallbackIdentity id;
        id.subscriber_ = reinterpret_cast<std::uintptr_t>(std::addressof(subscriber));
        id.methodType_ = &typeid(M);
        std::memcpy(id.method_.data(), &method, sizeof(M));
        return id;
    }

    bool Anonymous() const { return methodType_ == nullptr; }
    /// Same subscriber and same method; anonymous identities match nothing.
    bool Matches(const CallbackIdentity& other) const {
        return !Anonymous() && !other.Anonymous() && subscriber_ == other.subscriber_ &&
               *methodType_ == *other.methodType_ && method_ == other.method_;
    }

  private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void(CallbackIdentity::*)());
    std::uintptr_t subscriber_ = 0;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
};

/// One handler taking Args..., with its identity and (optionally) the liveness it follows.
template <class... Args>
class Callback {
  public:
    Callback() = default;

    /// An anonymous handler.
    template <class F>
    requires(std::invocable<F&, Args...> && !std::same_as<std::remove_cvref_t<F>, Callback>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the clause above leaves copies and moves to the copy and move constructors
        Callback(F&& fn)
        : fn_(std::forward<F>(fn)) {}  // NOLINT: lambdas convert implicitly

    /// object.*method(args...), identified by (object, method). When T is a Lifetime
    /// (component, object) the callback is dead once the object is destroyed.
    template <class T, class M>
    requires(std::is_member_function_pointer_v<M>&& std::invocable<M, T&, Args...>) static Callback
        Bind(T& object, M method) {
        Callback cb([target = std::addressof(object), method](Args... args) {
            std::invoke(method, *target, std::forward<Args>(args)...);
        });
        cb.identity_ = CallbackIdentity::Of(object, method);
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            cb.Follow(object);
            cb.retarget_ = [target = std::addressof(object), method](const ReferenceRemapper& map) {
                T* copy = dynamic_cast<T*>(detail::RemappedTarget(map, target));
                return Bind(copy ? *copy : *target, method);
            };
        }
        return cb;
    }

    /// This binding on the copy `map` made of its object (see the header); itself otherwise.
    Callback Retargeted(const ReferenceRemapper& map) const {
        return retarget_ ? retarget_(map) : *this;
    }

    /// An anonymous handler that is dead once `owner` is destroyed.
    template <class F>
    requires std::invocable<F&, Args...>
    static Callback Owned(const Lifetime& owner, F&& fn) {
        Callback cb(std::forward<F>(fn));
        cb.Follow(owner);
        return cb;
    }

    const CallbackIdentity& Identity() const { return identity_; }
    /// Has a function and, when it follows an owner, the owner still lives.
    bool Alive() const { return fn_ && (!followsOwner_ || owner_); }
    explicit operator bool() const { return Alive(); }

    void operator()(Args... args) const {
        if (Alive()) fn_(std::forward<Args>(args)...);
    }

  private:
    void Follow(const Lifetime& owner) {
        owner_ = Ref<const Lifetime>(&owner);
        followsOwner_ = true;
    }

    std::function<void(Args...)> fn_;
    CallbackIdentity identity_;
    Ref<const Lifetime> owner_;
    bool followsOwner_ = false;
    std::function<Callback(const ReferenceRemapper&)> retarget_;
};

namespace detail {
/// The part of a list's storage that a Connection needs, whatever the argument types.
class CallbackListCore {
  public:
    virtual ~CallbackListCore() = default;
    virtual void RemoveRegistration(std::uint64_t id) = 0;
    virtual bool HasRegistration(std::uint64_t id) const = 0;
};
}  // namespace detail

/// A weak handle to one registration in a callback list.
class Connection {
  public:
    Connection() = default;
    /// The registration is still in its list (and not removed).
    bool Connected() const {
        auto list = list_.lock();
        return list && list->HasRegistration(id_);
    }
    /// Removes the registration; does nothing when it or its list is already gone.
    void Disconnect() {
        if (auto list = list_.lock()) list->RemoveRegistration(id_);
        list_.reset();
    }

  private:
    template <class...>
    friend class CallbackList;
    Connection(std::weak_ptr<detail::CallbackListCore> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}

    std::weak_ptr<detail::CallbackListCore> list_;
    std::uint64_t id_ = 0;
};

/// Owns one registration: removes it when destroyed, reassigned or Disconnect()ed.
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: adopts
    ScopedConnection(ScopedConnection&& o) noexcept
        : connection_(std::exchange(o.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection_.Disconnect();
            connection_ = std::exchange(o.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    bool Connected() const { return connection_.Connected(); }
    void Disconnect() { connection_.Disconnect(); }
    /// Gives up ownership: the registration stays and the returned handle refers to it.
    Connection Release() { return std::exchange(connection_, {}); }

  private:
    Connection connection_;
};

template <class... Args>
class CallbackList {
  public:
    using CallbackType = Callback<Args...>;

    CallbackList() : state_(std::make_shared<State>()) {}
    CallbackList(const CallbackList& other) : CallbackList() { CopyFrom(other); }
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) {
            // A fresh store: a walk under way over the old one finishes on the old one.
            state_ = std::make_shared<State>();
            CopyFrom(other);
        }
        return *this;
    }
    CallbackList(CallbackList&& other) noexcept : state_(std::move(other.state_)) {
        other.state_ = std::make_shared<State>();
    }
    CallbackList& operator=(CallbackList&& other) noexcept {
        if (this != &other) {
            state_ = std::move(other.state_);
            other.state_ = std::make_shared<State>();
        }
        return *this;
    }

    /// Adds a registration at the end. An empty or already-dead callback is not added.
    Connection Add(CallbackType callback) {
        if (!callback.Alive()) return {};
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback), false}));
        return Connection(state_, id);
    }

    /// Removes every registration with this identity; returns how many. Anonymous: none.
    std::size_t Remove(const CallbackIdentity& identity) {
        std::size_t removed = 0;
        for (auto& e : state_->entries)
            if (!e->removed && e->callback.Identity().Matches(identity)) {
                state_->MarkRemoved(*e);
                ++removed;
            }
        state_->CompactIfIdle();
        return removed;
    }
    std::size_t Remove(const CallbackType& callback) { return Remove(callback.Identity()); }

    void Clear() {
        for (auto& e : state_->entries)
            if (!e->removed) state_->MarkRemoved(*e);
        state_->CompactIfIdle();
    }

    /// Points every bound registration whose object `map` copied at the copy (call it from the
    /// owning component's RemapReferences; anonymous handlers stay as they are).
    void RemapReferences(const ReferenceRemapper& map) {
        for (auto& e : state_->entries)
            if (!e->removed) e->callback = e->callback.Retargeted(map);
    }

    /// Registrations that would be called now.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : state_->entries) n += !e->removed && e->callback.Alive();
        return n;
    }
    bool Empty() const { return Count() == 0; }
    /// Whether a registration with this identity would be called now.
    bool Contains(const CallbackIdentity& identity) const {
        for (const auto& e : state_->entries)
            if (!e->removed && e->callback.Alive() && e->callback.Identity().Matches(identity))
                return true;
        return false;
    }

    /// Calls the registrations present now, in order of addition (see the header).
    void Invoke(Args... args) {
        std::shared_ptr<State> state = state_;  // survives the list being reassigned meanwhile
        const std::size_t count = state->entries.size();
        WalkGuard guard(*state);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *state->entries[i];
            if (e.removed) continue;
            if (!e.callback.Alive()) {
                state->MarkRemoved(e);  // its subscriber is gone: drop it after the walk
                continue;
            }
            e.callback(args...);
        }
    }

  private:
    struct Entry {
        std::uint64_t id;
        CallbackType callback;
        bool removed;
    };

    struct State final : detail::CallbackListCore {
        std::vector<std::unique_ptr<Entry>> entries;  // Entry addresses stay put during a walk
        std::uint64_t nextId = 1;
        int walking = 0;
        bool dirty = false;

        void MarkRemoved(Entry& e) {
            e.removed = true;
            dirty = true;
        }
        void CompactIfIdle() {
            if (walking > 0 || !dirty) return;
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
            dirty = false;
        }
        void RemoveRegistration(std::uint64_t id) override {
            for (auto& e : entries)
                if (e->id == id && !e->removed) MarkRemoved(*e);
            CompactIfIdle();
        }
        bool HasRegistration(std::uint64_t id) const override {
            for (const auto& e : entries)
                if (e->id == id) return !e->removed;
            return false;
        }
    };

    struct WalkGuard {
        State& state;
        explicit WalkGuard(State& s) : state(s) { ++state.walking; }
        ~WalkGuard() {
            --state.walking;
            state.CompactIfIdle();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
    };

    void CopyFrom(const CallbackList& other) {
        for (const auto& e : other.state_->entries)
            if (!e->removed) Add(e->callback);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
