#pragma once

#include <vector>

namespace scurrabel {

class Host;

/// One run of the game on a host. It owns every singleton and ends them in the reverse order of their making, so a
/// test can start the game again in the same process. State that outlasts a call belongs in a singleton, never in a
/// static variable; and a destructor must not ask for a singleton, which may have ended already.
///
///     class GameEngine {
///     public:
///         static GameEngine& instance() { return Program::singleton<GameEngine>(); }
///     private:
///         friend class Program;
///         GameEngine();
///     };
class Program {
public:
    explicit Program(Host& host);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    static Host& host();

    /// The one `T` of this run, made at first use.
    template <class T>
    static T& singleton() {
        if (!slot<T>.object)
            create(
                slot<T>, []() -> void* { return new T; }, [](void* object) { delete static_cast<T*>(object); });
        return *static_cast<T*>(slot<T>.object);
    }

    /// The one `T` if something has asked for it, else null.
    template <class T>
    static T* existing() {
        return static_cast<T*>(slot<T>.object);
    }

private:
    struct Slot {
        void* object;
        void (*destroy)(void*);
        bool underConstruction;
    };
    template <class T>
    static inline Slot slot{};

    static void create(Slot& slot, void* (*construct)(), void (*destroy)(void*));

    Host& _host;
    std::vector<Slot*> _singletons;
    bool _ending = false;
};

} // namespace scurrabel
