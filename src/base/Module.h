#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace game {

/// Owns the modules of one run of the game and finds them by type. Modules end in reverse order of their making.
class Context {
public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// The module of that type, made on first use from the context or from nothing.
    /// A type that cannot be made so (a service, an interface) must have been provided.
    template <class T>
    T& get() {
        if (T* found = find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, Context&>) {
            return keep<T>("", new T(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return keep<T>("", new T());
        } else {
            throwNotProvided(typeid(T));
        }
    }

    /// One of several modules of the same class, made on first use from the context and the arguments.
    template <class T, class... Args>
    T& variant(const std::string& name, const Args&... args) {
        if (void* found = lookUp(typeid(T), name)) return *static_cast<T*>(found);
        return keep<T>(name, new T(*this, args...));
    }

    /// Null when the module has been neither made nor provided.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(typeid(T), ""));
    }

    /// Hands in an object that outlives its use, under the type by which it will be asked for.
    template <class T>
    void provide(std::type_identity_t<T>& object) {
        enter(typeid(T), "", &object, nullptr);
    }

private:
    using Deleter = void (*)(void*);

    template <class T>
    T& keep(const std::string& name, T* module) {
        enter(typeid(T), name, module, [](void* made) { std::default_delete<T>()(static_cast<T*>(made)); });
        return *module;
    }
    void* lookUp(std::type_index type, const std::string& name) const;
    void enter(std::type_index type, const std::string& name, void* object, Deleter deleter);
    [[noreturn]] static void throwNotProvided(std::type_index type);

    std::map<std::pair<std::type_index, std::string>, void*> byType_;
    std::vector<std::unique_ptr<void, Deleter>> owned_;
};

/// Base of a module that needs others. It asks for them when it uses them, never in its constructor or destructor.
class Module {
public:
    explicit Module(Context& context) : context_(context) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    template <class T>
    T& get() const {
        return context_.get<T>();
    }
    Context& context() const { return context_; }

private:
    Context& context_;
};

}  // namespace game
